/*
 * Runs runLeaveCheck on a field's text and pins the outcome, the number of messages and the text
 * left in OptionValues afterwards. The table cases are built by passes, resets and cannotRead,
 * grouped by how the check compares, and fed to one parameterised body. Separate tests cover the
 * lookup of checks, fields without one, the wording of errors and accepted values, and the
 * GammaStore, which leaving ComboBox7 fills according to the checked radio button. Tests that need
 * an OptionValues or a GammaStore start with fresh ones, so no case depends on another.
 */
#include "model/app_error.h"
#include "model/field_checks.h"
#include "model/option_catalogue.h"
#include "model/option_values.h"
#include "tests/support/error_message.h"

#include <gtest/gtest.h>
#include <string>

namespace setwright {
namespace {

// ConversionError needs its own value because it arrives as an AppError exception, while the other
// two are LeaveOutcome results.
enum class Expect { Passed, Reset, ConversionError };

struct CheckCase {
    std::string field;
    std::string text;
    char separator;
    Expect expect;
    std::string after; // the field's text once the check has run
};

std::ostream& operator<<(std::ostream& os, const CheckCase& c) {
    return os << c.field << " '" << c.text << "' sep '" << c.separator << "'";
}

CheckCase passes(std::string field, std::string text, char separator = '.') {
    // The copy must come before the return: the braces are evaluated left to right, so text is
    // already moved from when the last member is initialised.
    std::string after = text;
    return {std::move(field), std::move(text), separator, Expect::Passed, std::move(after)};
}
CheckCase resets(std::string field, std::string text, std::string to, char separator = '.') {
    return {std::move(field), std::move(text), separator, Expect::Reset, std::move(to)};
}
CheckCase cannotRead(std::string field, std::string text, char separator = '.') {
    std::string after = text;
    return {std::move(field), std::move(text), separator, Expect::ConversionError,
            std::move(after)};
}

class LeavingAField : public ::testing::TestWithParam<CheckCase> {};

TEST_P(LeavingAField, TestsTheTextAndResetsAfterTheMessage) {
    const CheckCase& c = GetParam();
    OptionValues values;
    GammaStore gamma;
    values.setText(c.field, c.text);
    int messages = 0;
    // Captures by reference, so it sees the field as it is at the moment of the call. The count
    // lets a reset demand exactly one message.
    const auto showInvalidValue = [&] {
        ++messages;
        // The message comes before the reset: the field still holds the bad text.
        EXPECT_EQ(values.text(c.field), c.text);
    };
    switch (c.expect) {
    case Expect::Passed:
        EXPECT_EQ(runLeaveCheck(c.field, values, gamma, c.separator, showInvalidValue),
                  LeaveOutcome::Passed);
        EXPECT_EQ(messages, 0);
        break;
    case Expect::Reset:
        EXPECT_EQ(runLeaveCheck(c.field, values, gamma, c.separator, showInvalidValue),
                  LeaveOutcome::Reset);
        EXPECT_EQ(messages, 1);
        break;
    case Expect::ConversionError:
        // An unreadable text is not treated as out of range: the exception reaches the caller,
        // with no message and no reset.
        EXPECT_THROW(runLeaveCheck(c.field, values, gamma, c.separator, showInvalidValue),
                     AppError);
        EXPECT_EQ(messages, 0);
        break;
    }
    // Also reached after the expected exception, so it shows that a failed conversion left the
    // field alone.
    EXPECT_EQ(values.text(c.field), c.after);
}

// The bounds are texts compared byte by byte, so numeric size does not count. For ComboBox1, from
// "50" to "64", "500" passes because '5' sorts before '6', and "9" fails because '9' sorts after
// it. For ComboBox22, from "0.001" to "2.00", ".5" fails because the point sorts before '0', "2"
// passes as a prefix of "2.00", and "2.001" fails because it sorts after it.
INSTANTIATE_TEST_SUITE_P(
    TextRange, LeavingAField,
    ::testing::Values(
        // ComboBox1 compares texts, not numbers.
        passes("ComboBox1", "6"), passes("ComboBox1", "500"), passes("ComboBox1", "50"),
        passes("ComboBox1", "64"), passes("ComboBox1", "57 "), resets("ComboBox1", "9", "57"),
        resets("ComboBox1", "49", "57"), resets("ComboBox1", "65", "57"),
        resets("ComboBox1", "", "57"), resets("ComboBox1", "\xB5", "57"),
        // The list offers what the check refuses.
        resets("ComboBox9", "2", "0"), passes("ComboBox9", "1"), passes("ComboBox9", "0"),
        resets("ComboBox33", "2", "0"), resets("ComboBox33", "8", "0"), passes("ComboBox33", "1"),
        // Resets that differ from the defaults.
        resets("ComboBox4", "7", "0"), resets("ComboBox8", "", "0"), resets("ComboBox28", "x", "0"),
        resets("ComboBox34", "0", "1"), resets("ComboBox34", "4", "1"), passes("ComboBox34", "2"),
        resets("ComboBox32", "", "1"), resets("ComboBox13", "2", "1"),
        resets("ComboBox31", "a", "1"), passes("ComboBox2", "1"), passes("ComboBox36", "0"),
        // ComboBox27 between "1" and "55" as texts.
        passes("ComboBox27", "1"), passes("ComboBox27", "5"), passes("ComboBox27", "10"),
        passes("ComboBox27", "19"), passes("ComboBox27", "20"), passes("ComboBox27", "30"),
        passes("ComboBox27", "40"), passes("ComboBox27", "50"), passes("ComboBox27", "5.5"),
        passes("ComboBox27", "55"), passes("ComboBox27", "1000"), resets("ComboBox27", "6", "5.5"),
        resets("ComboBox27", "9", "5.5"), resets("ComboBox27", "550", "5.5"),
        resets("ComboBox27", "0", "5.5"),
        // Mouse speeds.
        passes("ComboBox22", "0.5"), passes("ComboBox22", "0.001"), passes("ComboBox22", "2"),
        passes("ComboBox22", "2.00"), passes("ComboBox23", "1.99999"),
        resets("ComboBox22", "3", "0.022"), resets("ComboBox22", ".5", "0.022"),
        resets("ComboBox22", "0.0009", "0.022"), resets("ComboBox23", "2.001", "0.022"),
        // The gamma box (no colour selected here).
        passes("ComboBox7", "1.55"), passes("ComboBox7", "1.00"), passes("ComboBox7", "2.00"),
        passes("ComboBox7", "1.5"), resets("ComboBox7", "2.5", "1.00"),
        resets("ComboBox7", "1", "1.00"), resets("ComboBox7", "2.001", "1.00")));

// Only an identical text passes: "100" lies between 60 and 120 but is refused, and so is " 60"
// with its blank. ComboBox16 starts with a trailing blank in its default text, so leaving it
// untouched resets it to the text without the blank.
INSTANTIATE_TEST_SUITE_P(
    ExactSet, LeavingAField,
    ::testing::Values(passes("ComboBox6", "60"), passes("ComboBox6", "75"),
                      passes("ComboBox6", "85"), passes("ComboBox6", "120"),
                      resets("ComboBox6", "100", "75"), resets("ComboBox6", " 60", "75"),
                      resets("ComboBox6", "", "75"),
                      resets("ComboBox16", "gl_linear_mipmap_nearest ", "gl_linear_mipmap_nearest"),
                      resets("ComboBox16", "GL_LINEAR", "gl_linear_mipmap_nearest"),
                      passes("ComboBox16", "gl_linear"), passes("ComboBox16", "gl_nearest"),
                      passes("ComboBox16", "gl_linear_mipmap_linear"),
                      passes("ComboBox16", "gl_linear_mipmap_nearest"),
                      passes("ComboBox16", "gl_nearest_mipmap_nearest")));

// The text is read as an integer first and then compared, so an error and a reset are different
// failures. "$C8" is 200 and passes, "$C9" is 201 and resets, "$FFFFFFFF" reads as -1 and resets,
// but "2147483648" does not fit 32 bits and is an error. A passing text is kept as typed, as " 90"
// shows.
INSTANTIATE_TEST_SUITE_P(
    IntegerRange, LeavingAField,
    ::testing::Values(passes("ComboBox11", " 90"), passes("ComboBox11", "1"),
                      passes("ComboBox11", "200"), passes("ComboBox11", "$64"),
                      passes("ComboBox11", "$C8"), passes("ComboBox11", "+0090"),
                      resets("ComboBox11", "0", "90"), resets("ComboBox11", "201", "90"),
                      resets("ComboBox11", "$C9", "90"), resets("ComboBox11", "-5", "90"),
                      resets("ComboBox11", "$FFFFFFFF", "90"), cannotRead("ComboBox11", "90 "),
                      cannotRead("ComboBox11", ""), cannotRead("ComboBox11", "ninety"),
                      cannotRead("ComboBox11", "2147483648"), passes("ComboBox30", "12"),
                      passes("ComboBox30", "1000"), passes("ComboBox30", "$3E8"),
                      resets("ComboBox30", "11", "1000"), resets("ComboBox30", "1001", "1000"),
                      cannotRead("ComboBox30", "12.5")));

// Unlike the integer fields, these accept trailing blanks, and a lone separator counts as 0.
// "3.0000001" resets, so the upper bound of 3 has no tolerance. "1e400" can be read but is too
// large, so it resets instead of raising an error.
INSTANTIATE_TEST_SUITE_P(
    NumberRange, LeavingAField,
    ::testing::Values(passes("ComboBox10", "0 "), passes("ComboBox10", "3"),
                      passes("ComboBox10", "2.9"), passes("ComboBox10", "."),
                      passes("ComboBox10", " 1e0 "), resets("ComboBox10", "3.5", "0"),
                      resets("ComboBox10", "-1", "0"), resets("ComboBox10", "1e400", "0"),
                      resets("ComboBox10", "3.0000001", "0"), cannotRead("ComboBox10", "abc"),
                      cannotRead("ComboBox10", ""), cannotRead("ComboBox10", "1 2"),
                      // With the comma as the system's separator.
                      passes("ComboBox10", "2,5", ','), passes("ComboBox10", ",", ','),
                      resets("ComboBox10", "3,5", "0", ','), cannotRead("ComboBox10", "2.5", ','),
                      cannotRead("ComboBox10", "2,5", '.'), passes("ComboBox21", "4"),
                      passes("ComboBox21", " 4 "), passes("ComboBox14", "0"),
                      passes("ComboBox15", "3.99"), resets("ComboBox21", "4.0001", "0"),
                      resets("ComboBox15", "5", "0"), resets("ComboBox14", "-0.1", "0"),
                      cannotRead("ComboBox15", "x")));

TEST(FieldChecks, CoverTheThirtyFourCheckedChoiceBoxes) {
    EXPECT_EQ(fieldChecks().size(), 34u);
    for (const FieldCheck& check : fieldChecks()) {
        const FieldDefinition* field = findField(check.field);
        // Must be an ASSERT, because the next line dereferences the pointer.
        ASSERT_NE(field, nullptr) << check.field;
        EXPECT_EQ(field->kind, FieldKind::ChoiceBox) << check.field;
        // Compares addresses, so the lookup has to return the entry in the table itself and not a
        // copy. It also rules out two entries for one field, since the lookup could match only one
        // of them.
        EXPECT_EQ(findFieldCheck(check.field), &check);
    }
    for (const char* unchecked : {"ComboBox20", "ComboBox25", "Edit1", "edit9", "gamemap",
                                  "CheckBox1", "RadioButton1", "NoSuchField"}) {
        EXPECT_EQ(findFieldCheck(unchecked), nullptr) << unchecked;
    }
}

TEST(FieldChecks, FieldsWithoutACheckKeepWhateverWasTyped) {
    OptionValues values;
    GammaStore gamma;
    int messages = 0;
    for (const char* field : {"ComboBox20", "ComboBox25", "Edit6", "gamemap"}) {
        // The empty text makes checked boxes such as ComboBox1 reset, so its survival here shows
        // that nothing was tested.
        values.setText(field, "");
        EXPECT_EQ(runLeaveCheck(field, values, gamma, '.', [&] { ++messages; }),
                  LeaveOutcome::NoCheck);
        EXPECT_EQ(values.text(field), "");
    }
    EXPECT_EQ(messages, 0);
}

TEST(FieldChecks, ConversionErrorsCarryTheRuntimeMessages) {
    OptionValues values;
    GammaStore gamma;
    const auto messageFor = [&](const char* field, const char* text) -> std::string {
        values.setText(field, text);
        return test::messageOf([&] { runLeaveCheck(field, values, gamma, '.', [] {}); });
    };
    EXPECT_EQ(messageFor("ComboBox11", "90 "), "'90 ' is not a valid integer value");
    EXPECT_EQ(messageFor("ComboBox30", ""), "'' is not a valid integer value");
    EXPECT_EQ(messageFor("ComboBox10", "abc"), "'abc' is not a valid floating point value");
    EXPECT_EQ(messageFor("ComboBox21", "\xE9t\xE9"),
              "'\xE9t\xE9' is not a valid floating point value");
}

struct GammaFixture : ::testing::Test {
    OptionValues values;
    GammaStore gamma;
    int messages = 0;

    LeaveOutcome leaveGammaBox(const std::string& text) {
        values.setText("ComboBox7", text);
        return runLeaveCheck("ComboBox7", values, gamma, '.', [this] { ++messages; });
    }
    // Joins red, green and blue in that order, so one comparison also catches a write to the wrong
    // slot. "|1.55|" means that only green is filled.
    std::string slots() const {
        return gamma.slot(GammaColour::Red) + "|" + gamma.slot(GammaColour::Green) + "|" +
               gamma.slot(GammaColour::Blue);
    }
};

TEST_F(GammaFixture, StoresTheTextInTheSelectedColoursSlot) {
    values.setChecked("RadioButton2", true);
    EXPECT_EQ(leaveGammaBox("1.55"), LeaveOutcome::Passed);
    EXPECT_EQ(slots(), "|1.55|");
}

TEST_F(GammaFixture, StoresNothingWithoutAColour) {
    EXPECT_EQ(leaveGammaBox("1.55"), LeaveOutcome::Passed);
    EXPECT_EQ(slots(), "||");
    EXPECT_EQ(leaveGammaBox("9"), LeaveOutcome::Reset);
    EXPECT_EQ(slots(), "||");
}

TEST_F(GammaFixture, StoresTheResetValueAfterAFailedCheck) {
    values.setChecked("RadioButton1", true);
    // The slot must be written after the reset. If it were written first, red would hold "2.5"
    // while the field shows "1.00".
    EXPECT_EQ(leaveGammaBox("2.5"), LeaveOutcome::Reset);
    EXPECT_EQ(messages, 1);
    EXPECT_EQ(values.text("ComboBox7"), "1.00");
    EXPECT_EQ(slots(), "1.00||");
}

TEST_F(GammaFixture, TheColourSelectedWhenLeavingCounts) {
    values.setChecked("RadioButton1", true);
    leaveGammaBox("1.20");
    values.setChecked("RadioButton3", true);
    leaveGammaBox("1.80");
    // Checking one radio button clears the others, so this selects red again. Its "1.20" is
    // replaced by "1.25", while blue keeps "1.80" although it is no longer selected.
    values.setChecked("RadioButton1", true);
    leaveGammaBox("1.25");
    EXPECT_EQ(slots(), "1.25||1.80");
}

TEST_F(GammaFixture, OtherFieldsNeverTouchTheStore) {
    values.setChecked("RadioButton2", true);
    // "9" fails the check, so the test covers the reset path too, with a colour selected that
    // could receive a stray write.
    values.setText("ComboBox1", "9");
    runLeaveCheck("ComboBox1", values, gamma, '.', [] {});
    EXPECT_EQ(slots(), "||");
}

// The wording depends on the kind of comparison. Text ranges show their bounds as stored, so
// ComboBox22 keeps the point even with a comma as separator. An exact set is listed as "60, 120,
// 75, 85", which is neither numeric nor text order, so reordering its values changes this message.
TEST(FieldChecks, SayWhatTheyAccept) {
    const struct {
        const char* field;
        char separator;
        const char* accepted;
    } cases[] = {
        {"ComboBox11", '.', "a whole number from 1 to 200"},
        {"ComboBox10", '.', "a number from 0 to 3"},
        {"ComboBox22", ',', "a value from 0.001 to 2.00 (compared as text)"},
        {"ComboBox1", '.', "a value from 50 to 64 (compared as text)"},
        {"ComboBox6", '.', "one of 60, 120, 75, 85"},
    };
    for (const auto& c : cases) {
        const FieldCheck* check = findFieldCheck(c.field);
        ASSERT_NE(check, nullptr) << c.field;
        EXPECT_EQ(acceptedValues(*check, c.separator), c.accepted) << c.field;
    }
}

} // namespace
} // namespace setwright
