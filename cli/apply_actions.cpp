/*
 * Carries out the command line's field actions one after another, changing the caller's option
 * values, gamma store and own aliases in place. A text is stored and then put through the field's
 * leave check, a tick is set directly, and an import is handed to importFile. A failed check does
 * not stop the run: it is written to err and remembered in the result, and the next action
 * follows. An AppError from an import is not caught here and ends the run in the caller.
 */
#include "cli/apply_actions.h"

#include "cli/import_file.h"
#include "model/app_error.h"
#include "model/field_captions.h"
#include "model/field_checks.h"

#include <string>
#include <string_view>

namespace setwright::cli {

namespace {

// "Field of Vision (ComboBox11)", the caption as the window shows it.
std::string namedField(std::string_view field) {
    // A field without a caption is shown by its control name alone, without brackets.
    const std::string_view caption = trimmedFieldCaption(field);
    if (caption.empty())
        return std::string(field);
    return std::string(caption) + " (" + std::string(field) + ')';
}

// Returns false when the check failed or raised a conversion error.
bool setAndLeave(const FieldAction& action, OptionValues& options, GammaStore& gamma,
                 char decimalSeparator, std::ostream& err) {
    // The text has to be stored first: the check is handed the field's name and the options, not
    // the text.
    options.setText(action.field, action.text);
    // A refusal says which field, what it takes (from the check the window runs) and what the
    // field holds now.
    const auto refused = [&] {
        // The message quotes action.text, the text as it was given, beside the reset value from
        // the check's own entry. Without such an entry the line is just the general message.
        err << kInvalidValueMessage;
        if (const FieldCheck* check = findFieldCheck(action.field))
            err << " for " << namedField(action.field) << ": "
                << acceptedValues(*check, decimalSeparator) << "; \"" << action.text
                << "\" was reset to \"" << check->reset << '"';
        err << '\n';
    };
    try {
        const LeaveOutcome outcome =
            runLeaveCheck(action.field, options, gamma, decimalSeparator, refused);
        // Only a reset counts as a failure here; any other outcome lets the action pass.
        return outcome != LeaveOutcome::Reset;
    } catch (const AppError& error) {
        // Caught for this one field, so that the actions after it still run.
        err << namedField(action.field) << ": " << withDisplayStop(error.what()) << '\n';
        return false;
    }
}

} // namespace

bool applyActions(const HostLayout& layout, const std::vector<FieldAction>& actions,
                  OptionValues& options, GammaStore& gamma, std::string& ownAliases,
                  char decimalSeparator, std::ostream& err) {
    // Only ever goes from false to true, so a later success cannot hide an earlier failure.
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
            // True means failure here, the opposite of setAndLeave above.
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
