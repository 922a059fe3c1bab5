#pragma once
// Putting what a saved file held into the fields, as the player would have typed it.
#include "model/gamma_store.h"
#include "model/option_values.h"
#include "reader/saved_file.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace setwright {

// A value the fields did not take as it stood.
struct ImportProblem {
    std::size_t line;
    std::string field;     // "ComboBox11", or the gamma line's variable ("SST_RGAMMA")
    std::string message;   // kInvalidValueMessage (the field was reset) or the conversion error
    std::string text = {}; // the value as the file gave it
    // The field's (or gamma slot's) value after a failed check: its reset value. Empty when the
    // text could not be read as a number and stays in the field as it was read.
    std::optional<std::string> resetTo = std::nullopt;
};

struct ImportReport {
    std::vector<std::string> set; // fields and gamma variables that took the file's value, in order
    std::vector<ImportProblem> problems;
};

// Ticks first (through setTick), then every text as if the player had typed it and left the
// field: a failed check resets the field, a text the check cannot read as a number stays. A
// field that already holds the text is left alone (nothing was typed, so nothing is checked). Each
// gamma line goes through the gamma box's check into its colour's slot (a failing value stores
// the box's reset value), without touching the box or the colour buttons. The player's own
// aliases are left to the caller.
ImportReport
applySavedFile(const SavedFileContent& content, OptionWriter& values, GammaStore& gamma,
               char decimalSeparator,
               const std::function<void(std::string_view field, bool checked)>& setTick);

} // namespace setwright
