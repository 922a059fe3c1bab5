#pragma once
#include "cli/cli_request.h"
#include "model/gamma_store.h"
#include "model/option_values.h"

#include <ostream>
#include <vector>

namespace setwright::cli {

// Applies the actions in order. "--set" sets the text and then runs the field's check as if the
// player had left the field: a failed check writes "You must enter a valid value" to err and
// applies the reset; a conversion error writes its message (with the display full stop) and
// keeps the text. Returns whether any check failed or could not read its text.
bool applyActions(const std::vector<FieldAction>& actions, OptionValues& options, GammaStore& gamma,
                  char decimalSeparator, std::ostream& err);

} // namespace setwright::cli
