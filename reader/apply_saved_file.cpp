/*
 * Moves the content of a read file into the option fields and the gamma store, and records the
 * outcome of each text and gamma line in an ImportReport. Ticks are applied first, then texts run
 * through the field's own leave check, then gamma values are tested and stored directly. A refused
 * value does not stop the run; it becomes a problem entry and the next line follows.
 */
#include "reader/apply_saved_file.h"

#include "generators/three_dfx_settings.h"
#include "model/app_error.h"
#include "model/field_checks.h"
#include "model/field_names.h"

#include <algorithm>

namespace setwright {

namespace {

std::string gammaVariable(GammaColour colour) {
    const auto it = std::find_if(kThreeDfxSettings.begin(), kThreeDfxSettings.end(),
                                 [colour](const ThreeDfxSetting& s) { return s.gamma == colour; });
    return std::string(it->variable);
}

} // namespace

ImportReport applySavedFile(const SavedFileContent& content, OptionWriter& values,
                            GammaStore& gamma, char decimalSeparator,
                            const std::function<void(std::string_view, bool)>& setTick) {
    ImportReport report;
    for (const FoundTick& tick : content.ticks)
        setTick(tick.field, tick.checked);

    for (const FoundText& found : content.texts) {
        // A field that already shows the text is not typed into, so its check does not run: a
        // default the check would refuse ("gl_linear_mipmap_nearest " with its blank) is read
        // back as it was written.
        if (values.text(found.field) == found.text) {
            report.set.push_back(found.field);
            continue;
        }
        // The text has to be in the field before runLeaveCheck, which is given only the field's
        // name and the option values. Two lines for one field are both applied in file order, so
        // the outcome of the later one stays.
        values.setText(found.field, found.text);
        bool reset = false;
        try {
            runLeaveCheck(found.field, values, gamma, decimalSeparator, [&reset] { reset = true; });
        } catch (const AppError& error) {
            // No reset value is recorded here; readBackReport uses that absence to list the entry
            // as kept and not as reset.
            report.problems.push_back(
                {found.line, found.field, withDisplayStop(error.what()), found.text, std::nullopt});
            continue;
        }
        // The field is read again after the check, so the last member is the value the reset left
        // there, while found.text is what the file held.
        if (reset)
            report.problems.push_back({found.line, found.field, std::string(kInvalidValueMessage),
                                       found.text, values.text(found.field)});
        else
            report.set.push_back(found.field);
    }

    const FieldCheck& gammaCheck = *findFieldCheck(field::gamma);
    for (const FoundGamma& found : content.gamma) {
        if (passesCheck(gammaCheck, found.text, decimalSeparator)) {
            gamma.setSlot(found.colour, found.text);
            report.set.push_back(gammaVariable(found.colour));
        } else {
            gamma.setSlot(found.colour, std::string(gammaCheck.reset));
            report.problems.push_back({found.line, gammaVariable(found.colour),
                                       std::string(kInvalidValueMessage), found.text,
                                       std::string(gammaCheck.reset)});
        }
    }
    return report;
}

} // namespace setwright
