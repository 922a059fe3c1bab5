/*
 * Carries out the field actions of the command line one after another on the shared option values
 * and gamma store. A text is stored and then put through the field's leave check, ticks go
 * straight into the options, and an import passes the same state to importFile. Failed checks are
 * gathered into one returned flag, so later actions still run and see what earlier ones changed.
 */
#include "cli/apply_actions.h"

#include "cli/import_file.h"
#include "model/app_error.h"
#include "model/field_checks.h"

namespace setwright::cli {

namespace {

// Returns false when the check failed or raised a conversion error.
bool setAndLeave(const FieldAction& action, OptionValues& options, GammaStore& gamma,
                 char decimalSeparator, std::ostream& err) {
    // Must come before the check, which gets only the field's name and looks at the stored values.
    options.setText(action.field, action.text);
    try {
        const LeaveOutcome outcome = runLeaveCheck(action.field, options, gamma, decimalSeparator,
                                                   [&err] { err << kInvalidValueMessage << '\n'; });
        // Only a reset counts as a failure; every other outcome passes.
        return outcome != LeaveOutcome::Reset;
    } catch (const AppError& error) {
        err << withDisplayStop(error.what()) << '\n';
        return false;
    }
}

} // namespace

bool applyActions(const HostLayout& layout, const std::vector<FieldAction>& actions,
                  OptionValues& options, GammaStore& gamma, std::string& ownAliases,
                  char decimalSeparator, std::ostream& err) {
    bool anyFailed = false;
    for (const FieldAction& action : actions) {
        switch (action.type) {
        case FieldAction::Type::SetText:
            if (!setAndLeave(action, options, gamma, decimalSeparator, err)) {
                anyFailed = true;
            }
            break;
        case FieldAction::Type::Tick:
            options.setChecked(action.field, true);
            break;
        case FieldAction::Type::Untick:
            options.setChecked(action.field, false);
            break;
        case FieldAction::Type::Import:
            // Here true means failure, the reverse of setAndLeave. An exception from it is not
            // caught, so it ends the loop and leaves the earlier actions applied.
            if (importFile(layout, action.text, action.typed, options, gamma, ownAliases,
                           decimalSeparator, err)) {
                anyFailed = true;
            }
            break;
        }
    }
    return anyFailed;
}

} // namespace setwright::cli
