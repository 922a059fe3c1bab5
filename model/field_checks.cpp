/*
 * Tests the text of a choice box against a fixed table of rows when the player leaves it, and puts
 * a row's reset value in place of text that fails. runLeaveCheck drives the sequence:
 * findFieldCheck picks the row, passesCheck judges the text by the row's kind, and the gamma box's
 * text then goes on to the gamma store. acceptedValues words the same row for a message, so a new
 * kind needs a case both there and in passesCheck.
 */
#include "model/field_checks.h"

#include "model/field_names.h"
#include "model/number_reading.h"
#include "model/text_order.h"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace setwright {

namespace {

// The row makers fill FieldCheck by position, so they depend on the order of its members; the
// empty braces stand for the allowed list, which only ExactSet rows use.
FieldCheck textRange(std::string_view field, std::string_view lower, std::string_view upper,
                     std::string_view reset) {
    return {field, CheckKind::TextRange, lower, upper, {}, reset};
}

FieldCheck integerRange(std::string_view field, std::string_view lower, std::string_view upper,
                        std::string_view reset) {
    return {field, CheckKind::IntegerRange, lower, upper, {}, reset};
}

FieldCheck numberRange(std::string_view field, std::string_view lower, std::string_view upper,
                       std::string_view reset) {
    return {field, CheckKind::NumberRange, lower, upper, {}, reset};
}

FieldCheck exactSet(std::string_view field, std::vector<std::string_view> allowed,
                    std::string_view reset) {
    return {field, CheckKind::ExactSet, {}, {}, std::move(allowed), reset};
}

// Tests red, then green, then blue, so the first ticked button wins if several are ticked. With
// none ticked the result is empty and runLeaveCheck stores no gamma.
std::optional<GammaColour> selectedColour(const OptionReader& values) {
    if (values.isChecked(field::gammaRed)) {
        return GammaColour::Red;
    }
    if (values.isChecked(field::gammaGreen)) {
        return GammaColour::Green;
    }
    if (values.isChecked(field::gammaBlue)) {
        return GammaColour::Blue;
    }
    return std::nullopt;
}

} // namespace

// The table is built on the first call and never changes afterwards, so the pointers
// findFieldCheck hands out stay valid. Its views point at string literals; a row made from a
// temporary string would dangle. A reset value is written without being tested again, so it must
// itself satisfy its row.
const std::vector<FieldCheck>& fieldChecks() {
    static const std::vector<FieldCheck> checks = {
        textRange("ComboBox1", "50", "64", "57"),
        textRange("ComboBox2", "0", "1", "0"),
        textRange("ComboBox3", "0", "1", "0"),
        textRange("ComboBox5", "0", "1", "0"),
        exactSet("ComboBox6", {"60", "120", "75", "85"}, "75"),
        textRange("ComboBox4", "0", "1", "0"),
        textRange("ComboBox7", "1.00", "2.00", "1.00"),
        textRange("ComboBox8", "0", "1", "0"),
        textRange("ComboBox9", "0", "1", "0"),
        textRange("ComboBox33", "0", "1", "0"),
        textRange("ComboBox34", "1", "3", "1"),
        textRange("ComboBox35", "0", "1", "0"),
        textRange("ComboBox36", "0", "1", "0"),
        textRange("ComboBox32", "0", "1", "1"),
        numberRange("ComboBox21", "0", "4", "0"),
        textRange("ComboBox18", "0", "1", "0"),
        textRange("ComboBox17", "0", "1", "0"),
        numberRange("ComboBox15", "0", "4", "0"),
        textRange("ComboBox12", "0", "1", "0"),
        textRange("ComboBox13", "0", "1", "1"),
        numberRange("ComboBox14", "0", "4", "0"),
        textRange("ComboBox29", "0", "1", "0"),
        exactSet("ComboBox16",
                 {"gl_linear", "gl_nearest", "gl_linear_mipmap_linear", "gl_linear_mipmap_nearest",
                  "gl_nearest_mipmap_nearest"},
                 "gl_linear_mipmap_nearest"),
        textRange("ComboBox19", "0", "1", "0"),
        textRange("ComboBox24", "0", "1", "0"),
        textRange("ComboBox22", "0.001", "2.00", "0.022"),
        textRange("ComboBox23", "0.001", "2.00", "0.022"),
        integerRange("ComboBox30", "12", "1000", "1000"),
        textRange("ComboBox26", "0", "1", "0"),
        numberRange("ComboBox10", "0", "3", "0"),
        textRange("ComboBox28", "0", "1", "0"),
        integerRange("ComboBox11", "1", "200", "90"),
        textRange("ComboBox31", "0", "1", "1"),
        textRange("ComboBox27", "1", "55", "5.5"),
    };
    return checks;
}

// The first matching row counts, so a second row for the same field would never be used.
const FieldCheck* findFieldCheck(std::string_view field) {
    const auto& checks = fieldChecks();
    const auto it = std::find_if(checks.begin(), checks.end(),
                                 [field](const FieldCheck& c) { return c.field == field; });
    return it == checks.end() ? nullptr : &*it;
}

std::string acceptedValues(const FieldCheck& check, char decimalSeparator) {
    const auto range = [&check, decimalSeparator] {
        std::string lower(check.lower);
        std::string upper(check.upper);
        // Only number rows are read with the player's separator. With the present bounds of "0",
        // "3" and "4" the replacement changes nothing.
        if (check.kind == CheckKind::NumberRange) {
            std::replace(lower.begin(), lower.end(), '.', decimalSeparator);
            std::replace(upper.begin(), upper.end(), '.', decimalSeparator);
        }
        return "from " + lower + " to " + upper;
    };
    switch (check.kind) {
    case CheckKind::TextRange:
        return "a value " + range() + " (compared as text)";
    case CheckKind::IntegerRange:
        return "a whole number " + range();
    case CheckKind::NumberRange:
        return "a number " + range();
    // Leaves the switch because a set has no bounds; the list is built below, for ComboBox6 as
    // "one of 60, 120, 75, 85".
    case CheckKind::ExactSet:
        break;
    }
    std::string choices = "one of ";
    for (std::size_t i = 0; i < check.allowed.size(); ++i)
        choices += (i == 0 ? "" : ", ") + std::string(check.allowed[i]);
    return choices;
}

bool passesCheck(const FieldCheck& check, const std::string& text, char decimalSeparator) {
    switch (check.kind) {
    case CheckKind::TextRange:
        // Both bounds are inclusive and compared as text: "0.5" passes a row from "0" to "1".
        return !sortsBefore(text, check.lower) && !sortsAfter(text, check.upper);
    // Compares by value, not as text: in the row from 12 to 1000, "200" reads as 200 and passes,
    // while "9" fails.
    case CheckKind::IntegerRange: {
        const std::int32_t value = readInteger(text);
        return readInteger(std::string(check.lower)) <= value &&
               value <= readInteger(std::string(check.upper));
    }
    case CheckKind::NumberRange: {
        const double value = readNumber(text, decimalSeparator);
        // The bounds are whole numbers, written without a separator.
        return readNumber(std::string(check.lower), decimalSeparator) <= value &&
               value <= readNumber(std::string(check.upper), decimalSeparator);
    }
    case CheckKind::ExactSet:
        // The text must equal an entry exactly, so "75 " with a trailing blank fails where "75"
        // passes.
        return std::find(check.allowed.begin(), check.allowed.end(), text) != check.allowed.end();
    }
    return false;
}

LeaveOutcome runLeaveCheck(std::string_view field, OptionWriter& values, GammaStore& gamma,
                           char decimalSeparator, const std::function<void()>& showInvalidValue) {
    const FieldCheck* check = findFieldCheck(field);
    if (check == nullptr) {
        return LeaveOutcome::NoCheck;
    }
    LeaveOutcome outcome = LeaveOutcome::Passed;
    // This test runs before anything is written, so a conversion error thrown here leaves both the
    // field and the store as they were.
    if (!passesCheck(*check, values.text(field), decimalSeparator)) {
        // Called while the refused text is still in the field; the reset follows once it returns.
        showInvalidValue();
        values.setText(field, std::string(check->reset));
        outcome = LeaveOutcome::Reset;
    }
    // Reached only because the gamma box has a row in the table: without one, the early return
    // above would skip the store too. The parameter does not hide the namespace of the same name,
    // as lookup before "::" ignores variables.
    if (field == field::gamma) {
        // The gamma box is the only way the player's gamma reaches the store: the colour that
        // counts is the one selected now.
        if (const auto colour = selectedColour(values)) {
            // Reads the field again rather than keeping the tested text, so after a failure the
            // slot receives the reset value: a refused "3.00" is stored as "1.00".
            gamma.setSlot(*colour, values.text(field));
        }
    }
    return outcome;
}

} // namespace setwright
