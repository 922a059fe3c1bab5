#pragma once
#include "cli/cli_request.h"
#include "model/gamma_store.h"
#include "model/option_values.h"

#include <ostream>
#include <string>
#include <vector>

namespace setwright {
struct HostLayout;
} // namespace setwright

namespace setwright::cli {

// Applies the actions in order. "--set" sets the text and then runs the field's check as if the
// player had left the field: a failed check writes "You must enter a valid value" to err, with
// the field's caption, what it accepts and its reset value, and applies the reset; a conversion
// error writes the caption and its message (with the display full stop) and keeps the text.
// "--import" reads a saved file the same way (cli/import_file.h); an alias file's own aliases
// replace ownAliases. Returns whether any check failed or could not read its text. Throws AppError
// for a file that cannot be read or is refused.
bool applyActions(const HostLayout& layout, const std::vector<FieldAction>& actions,
                  OptionValues& options, GammaStore& gamma, std::string& ownAliases,
                  char decimalSeparator, std::ostream& err);

} // namespace setwright::cli
