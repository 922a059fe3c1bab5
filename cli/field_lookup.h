#pragma once
// Fields named on the command line: by control name ("ComboBox11") or by a readable name that
// belongs to one field only: the console setting in either spelling ("fov", "Fov"), the 3dfx
// variable ("SST_GRXCLK") or the start-up argument ("hostname"), in any letter case.
#include "model/option_catalogue.h"

#include <string>
#include <string_view>
#include <vector>

namespace setwright::cli {

// The readable names of a field, in the order the fields table lists them.
std::vector<std::string_view> readableNames(std::string_view field);

// The field a name stands for. Throws UsageError for an unknown or ambiguous name, listing the
// close matches.
const FieldDefinition& lookUpField(const std::string& name);

// Every name the command line takes for a field, control names first (for completion).
std::vector<std::string_view> allFieldNames();

} // namespace setwright::cli
