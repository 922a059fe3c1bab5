/*
 * Compares the option catalogue with a table written out separately. One test walks both in step,
 * one looks at the names for duplicates and gaps, one compares the choice lists of selected boxes,
 * and the last ties the presence of choices to the field kind. findField is tested along the way
 * and has to return the catalogue's own entry or a null pointer. A field that is added, moved or
 * given another default needs the same change in the table here.
 */
#include "model/option_catalogue.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace setwright {
namespace {

// One expected row. Its position in the table matters as much as its content, because the
// comparison goes by index: ComboBox4 stands after ComboBox6, for instance, so sorting the rows by
// number would break the match.
struct ExpectedField {
    const char* name;
    FieldKind kind;
    OptionPage page;
    // The exact starting text, blanks included. It need not respect typingLimit: ComboBox10 starts
    // with the two characters "0 " under a limit of 1.
    std::string defaultText;
    // 0 cannot be a cap of zero characters, since ComboBox16 has it together with a default of 25
    // characters.
    int typingLimit;
};

using enum FieldKind;
using enum OptionPage;

// Every field of the four option pages, in page order, written out by hand.
const std::vector<ExpectedField> kExpectedFields = {
    {"ComboBox1", ChoiceBox, ThreeDfx, "57", 2},
    {"ComboBox2", ChoiceBox, ThreeDfx, "0", 1},
    {"ComboBox3", ChoiceBox, ThreeDfx, "0", 1},
    {"ComboBox5", ChoiceBox, ThreeDfx, "0", 1},
    {"ComboBox6", ChoiceBox, ThreeDfx, "60", 3},
    {"ComboBox4", ChoiceBox, ThreeDfx, "1", 1},
    {"ComboBox7", ChoiceBox, ThreeDfx, "1.00", 4},
    {"RadioButton1", RadioButton, ThreeDfx, "", 0},
    {"RadioButton2", RadioButton, ThreeDfx, "", 0},
    {"RadioButton3", RadioButton, ThreeDfx, "", 0},
    {"ComboBox8", ChoiceBox, ThreeDfx, "1", 1},
    {"ComboBox9", ChoiceBox, ThreeDfx, "1", 1},
    {"CheckBox5", TickBox, CommandLine, "", 0},
    {"CheckBox4", TickBox, CommandLine, "", 0},
    {"ComboBox33", ChoiceBox, CommandLine, "0", 1},
    {"ComboBox34", ChoiceBox, CommandLine, "3", 1},
    {"ComboBox35", ChoiceBox, CommandLine, "0", 1},
    {"ComboBox36", ChoiceBox, CommandLine, "0", 1},
    {"Edit6", TextField, CommandLine, "12", 3},
    {"Edit7", TextField, CommandLine, "20", 0},
    {"Edit8", TextField, CommandLine, "100", 0},
    {"Edit4", TextField, CommandLine, "d:\\install\\data", 0},
    {"Edit5", TextField, CommandLine, "c:\\quake2", 0},
    {"gamemap", TextField, CommandLine, "Base1", 0},
    {"CheckBox6", TickBox, CommandLine, "", 0},
    {"CheckBox7", TickBox, CommandLine, "", 0},
    {"CheckBox8", TickBox, CommandLine, "", 0},
    {"CheckBox9", TickBox, CommandLine, "", 0},
    {"CheckBox10", TickBox, CommandLine, "", 0},
    {"CheckBox11", TickBox, CommandLine, "", 0},
    {"CheckBox12", TickBox, CommandLine, "", 0},
    {"CheckBox13", TickBox, CommandLine, "", 0},
    {"CheckBox14", TickBox, CommandLine, "", 0},
    {"CheckBox16", TickBox, CommandLine, "", 0},
    {"CheckBox17", TickBox, CommandLine, "", 0},
    {"ComboBox20", ChoiceBox, CommandLine, "Disabled", 0},
    {"edit9", TextField, CommandLine, "Hostname", 0},
    {"ComboBox32", ChoiceBox, Console, "1", 1},
    {"ComboBox21", ChoiceBox, Console, "0", 1},
    {"ComboBox18", ChoiceBox, Console, "0", 1},
    {"ComboBox17", ChoiceBox, Console, "0", 1},
    {"ComboBox15", ChoiceBox, Console, "0", 1},
    {"ComboBox12", ChoiceBox, Console, "0", 1},
    {"ComboBox13", ChoiceBox, Console, "1", 1},
    {"ComboBox14", ChoiceBox, Console, "0", 1},
    {"ComboBox29", ChoiceBox, Console, "0", 1},
    {"ComboBox16", ChoiceBox, Console, "gl_linear_mipmap_nearest ", 0},
    {"ComboBox19", ChoiceBox, Console, "0", 1},
    {"ComboBox24", ChoiceBox, Console, "0", 1},
    {"ComboBox22", ChoiceBox, Console, "0.022", 5},
    {"ComboBox23", ChoiceBox, Console, "0.022", 5},
    {"ComboBox30", ChoiceBox, Console, "1000", 4},
    {"ComboBox26", ChoiceBox, Console, "0", 1},
    {"ComboBox10", ChoiceBox, Console, "0 ", 1},
    {"ComboBox25", ChoiceBox, Console, "3", 2},
    {"ComboBox28", ChoiceBox, Console, "1", 1},
    {"ComboBox11", ChoiceBox, Console, "90", 3},
    {"ComboBox31", ChoiceBox, Console, "1", 1},
    {"ComboBox27", ChoiceBox, Console, "5.5", 4},
    {"CheckBox1", TickBox, Alias, "", 0},
    {"Edit1", TextField, Alias, "x", 5},
    {"CheckBox2", TickBox, Alias, "", 0},
    {"Edit2", TextField, Alias, "space", 5},
    {"CheckBox3", TickBox, Alias, "", 0},
    {"Edit3", TextField, Alias, "ctrl", 5},
    {"CheckBox15", TickBox, Alias, "", 0},
    {"Edit10", TextField, Alias, "z", 0},
    {"CheckBox18", TickBox, Alias, "", 0},
    {"Edit11", TextField, Alias, "n", 0},
    {"CheckBox19", TickBox, Alias, "", 0},
    {"edit12", TextField, Alias, "m", 0},
    {"CheckBox20", TickBox, Alias, "", 0},
    {"Edit13", TextField, Alias, "k", 0},
};

// Copies the views into strings so that a choice list can be compared with the literal lists
// below. The iterator constructor is needed because a string_view does not convert to std::string
// implicitly.
std::vector<std::string> asStrings(const std::vector<std::string_view>& views) {
    return {views.begin(), views.end()};
}

TEST(OptionCatalogue, HoldsEveryFieldOnceWithItsDefaultKindPageAndLimit) {
    const auto& catalogue = optionCatalogue();
    // Has to end the test on a mismatch: the loop indexes the expected table with the catalogue's
    // positions and would read past its end if the catalogue were longer.
    ASSERT_EQ(catalogue.size(), kExpectedFields.size());
    for (std::size_t i = 0; i < catalogue.size(); ++i) {
        const FieldDefinition& actual = catalogue[i];
        const ExpectedField& expected = kExpectedFields[i];
        // Adds the field's name to the failures in this pass, which would otherwise show two
        // values without saying where they belong.
        SCOPED_TRACE(expected.name);
        EXPECT_EQ(actual.name, expected.name);
        EXPECT_EQ(actual.kind, expected.kind);
        EXPECT_EQ(actual.page, expected.page);
        // Byte for byte, so the trailing blanks of ComboBox16 and ComboBox10 count.
        EXPECT_EQ(std::string(actual.defaultText), expected.defaultText);
        EXPECT_EQ(actual.typingLimit, expected.typingLimit);
        // Compares addresses, so the lookup must lead to this very entry and not to a copy or to
        // another entry with the same name.
        EXPECT_EQ(findField(expected.name), &actual);
    }
}

TEST(OptionCatalogue, HasAllThirtySixChoiceBoxesAndTwentyTickBoxes) {
    std::set<std::string> names;
    for (const FieldDefinition& field : optionCatalogue()) {
        // insert reports false in second when the name is already in the set, which is how a
        // duplicate shows up.
        EXPECT_TRUE(names.insert(std::string(field.name)).second) << field.name << " twice";
    }
    // Looks for gaps in the numbering whatever the order. Just the names are tested here; the
    // kinds are compared by the test above.
    for (int n = 1; n <= 36; ++n) {
        EXPECT_TRUE(names.count("ComboBox" + std::to_string(n))) << n;
    }
    for (int n = 1; n <= 20; ++n) {
        EXPECT_TRUE(names.count("CheckBox" + std::to_string(n))) << n;
    }
    // The two lower-case names are their own fields; "Edit9" and "Edit12" do not exist.
    EXPECT_EQ(findField("Edit9"), nullptr);
    // The catalogue has "edit12", so a lookup that ignored case would find it and fail here.
    EXPECT_EQ(findField("Edit12"), nullptr);
    EXPECT_EQ(findField("comboBox1"), nullptr);
    // An empty name is answered with a null pointer like any other unknown name.
    EXPECT_EQ(findField(""), nullptr);
}

TEST(OptionCatalogue, OffersTheChoicesInTheirListedOrder) {
    // Shared by ComboBox22 and ComboBox23, which offer the same 23 texts. Their default "0.022" is
    // among them.
    const std::vector<std::string> mouseSpeeds = {
        "0.001", "0.005", "0.010", "0.020", "0.022", "0.030", "0.040", "0.050",
        "0.060", "0.070", "0.080", "0.090", "0.100", "0.110", "0.120", "0.130",
        "0.140", "0.150", "0.160", "0.170", "0.180", "0.190", "0.200"};
    // Covers a selection of the choice boxes, those with long or irregular lists among them. The
    // order counts and is not always ascending: ComboBox6 ends with "75" after "120", and
    // ComboBox7 puts "1.00" last. A default need not be on offer either: ComboBox27 starts at
    // "5.5", and ComboBox16 starts with a trailing blank that its list does not have.
    const std::vector<std::pair<const char*, std::vector<std::string>>> expected = {
        {"ComboBox1",
         {"50", "51", "52", "53", "54", "55", "56", "57", "58", "59", "60", "61", "62", "63",
          "64"}},
        {"ComboBox2", {"1", "0"}},
        {"ComboBox4", {"0", "1"}},
        {"ComboBox6", {"60", "85", "120", "75"}},
        {"ComboBox7",
         {"1.10", "1.15", "1.20", "1.25", "1.30", "1.35", "1.40", "1.45", "1.50", "1.55",
          "1.60", "1.65", "1.70", "1.75", "1.80", "1.85", "1.90", "1.95", "2.00", "1.00"}},
        {"ComboBox9", {"1", "2", "0"}},
        {"ComboBox33", {"1", "2", "3", "4", "5", "6", "7", "8", "0"}},
        {"ComboBox34", {"2", "1", "3"}},
        {"ComboBox20", {"By skin", "By model", "Disabled"}},
        {"ComboBox21", {"1", "2", "3", "4", "0"}},
        {"ComboBox16",
         {"gl_nearest", "gl_nearest_mipmap_nearest", "gl_linear", "gl_linear_mipmap_nearest",
          "gl_linear_mipmap_linear"}},
        {"ComboBox22", mouseSpeeds},
        {"ComboBox23", mouseSpeeds},
        {"ComboBox30", {"12", "13", "14", "15", "16", "17", "18", "19", "20", "21",
                        "22", "23", "24", "25", "26", "27", "28", "29", "30", "31",
                        "32", "33", "34", "35", "36", "37", "38", "39", "40", "1000"}},
        {"ComboBox10", {"1", "2", "3", "0 "}},
        {"ComboBox25",
         {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15"}},
        {"ComboBox11", {"10",  "20",  "30",  "40",  "50",  "60",  "70",  "80",  "90",  "100",
                        "110", "120", "130", "140", "150", "160", "170", "180", "190", "200"}},
        {"ComboBox27", {"1",  "2",  "3",  "4",  "5",  "6",  "7",  "8",  "9",  "10", "11", "12",
                        "13", "14", "15", "16", "17", "18", "19", "20", "30", "40", "50"}},
    };
    for (const auto& [name, choices] : expected) {
        const FieldDefinition* field = findField(name);
        // Ends the test on a missing field, since the next line reads through the pointer.
        ASSERT_NE(field, nullptr) << name;
        EXPECT_EQ(asStrings(field->choices), choices) << name;
    }
    // From "1.10" to "2.00" in steps of 0.05 makes 19 texts, and "1.00" is the 20th; "1.05" is not
    // offered. Reading through the pointer without a test relies on the loop above, which has
    // already ended the test if ComboBox7 is missing.
    EXPECT_EQ(findField("ComboBox7")->choices.size(), 20u);
}

TEST(OptionCatalogue, OnlyChoiceBoxesOfferChoicesAndEachOneOffersSome) {
    for (const FieldDefinition& field : optionCatalogue()) {
        // Comparing the two conditions for equality tests both directions at once: a choice box
        // with an empty list fails, and so does a field of another kind that has choices.
        EXPECT_EQ(field.kind == FieldKind::ChoiceBox, !field.choices.empty()) << field.name;
        // These two kinds are switched on or off and carry no text, so a default text here would
        // point to a row with the wrong kind or a misplaced value.
        if (field.kind == FieldKind::TickBox || field.kind == FieldKind::RadioButton) {
            EXPECT_TRUE(field.defaultText.empty()) << field.name;
        }
    }
}

} // namespace
} // namespace setwright
