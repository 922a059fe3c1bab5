#pragma once
#include "cli/cli_request.h"

#include <string>
#include <vector>

namespace setwright::cli {

// Reads the arguments after the program name, in Windows-1252; typedArgs are the same arguments
// as typed (the locale's encoding), from which the -o file name is taken as well. Throws
// UsageError naming what is wrong. Field names are checked against the option catalogue,
// commands against the command table.
CliRequest parseCommandLine(const std::vector<std::string>& args,
                            const std::vector<std::string>& typedArgs);
// The same when the arguments were typed in Windows-1252.
CliRequest parseCommandLine(const std::vector<std::string>& args);

} // namespace setwright::cli
