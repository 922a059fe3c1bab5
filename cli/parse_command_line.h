#pragma once
#include "cli/cli_request.h"

#include <string>
#include <vector>

namespace setwright::cli {

// Reads the arguments after the program name. Throws UsageError naming what is wrong. Field
// names are checked against the option catalogue, commands against the command table.
CliRequest parseCommandLine(const std::vector<std::string>& args);

} // namespace setwright::cli
