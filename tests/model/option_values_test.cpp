/*
 * Checks that OptionValues starts from the catalogue's defaults, stores texts unchanged and keeps
 * at most one radio button checked. Text access and checked state are separate: calling the wrong
 * pair of methods for a field's kind is an error, just like an unknown name.
 */
#include "model/app_error.h"
#include "model/option_catalogue.h"
#include "model/option_values.h"
#include "tests/support/error_message.h"

#include <gtest/gtest.h>
#include <string>

namespace setwright {
namespace {

TEST(OptionValues, StartFromTheCatalogueDefaults) {
    const OptionValues values;
    for (const FieldDefinition& field : optionCatalogue()) {
        // The kind has to be tested first, because text throws for tick boxes and radio buttons,
        // and isChecked throws for the other kinds.
        if (field.kind == FieldKind::ChoiceBox || field.kind == FieldKind::TextField) {
            EXPECT_EQ(values.text(field.name), field.defaultText) << field.name;
        } else {
            EXPECT_FALSE(values.isChecked(field.name)) << field.name;
        }
    }
    // The trailing blanks are part of these defaults and must not be trimmed.
    EXPECT_EQ(values.text("ComboBox16"), "gl_linear_mipmap_nearest ");
    EXPECT_EQ(values.text("ComboBox10"), "0 ");
}

TEST(OptionValues, KeepTextsByteForByte) {
    OptionValues values;
    // The text mixes bytes above 127 with a control byte, so any conversion of the character set
    // would change it.
    const std::string bytes("caf\xE9 \x80\x01\xFF", 8);
    values.setText("Edit5", bytes);
    EXPECT_EQ(values.text("Edit5"), bytes);
    values.setText("Edit5", "");
    EXPECT_EQ(values.text("Edit5"), "");
    const std::string longText(100000, 'q');
    values.setText("edit9", longText);
    EXPECT_EQ(values.text("edit9"), longText);
}

TEST(OptionValues, RadioButtonsAreExclusiveTickBoxesAreNot) {
    OptionValues values;
    values.setChecked("RadioButton1", true);
    values.setChecked("RadioButton3", true);
    EXPECT_FALSE(values.isChecked("RadioButton1"));
    EXPECT_FALSE(values.isChecked("RadioButton2"));
    EXPECT_TRUE(values.isChecked("RadioButton3"));

    values.setChecked("CheckBox1", true);
    values.setChecked("CheckBox2", true);
    EXPECT_TRUE(values.isChecked("CheckBox1"));
    EXPECT_TRUE(values.isChecked("CheckBox2"));
    values.setChecked("CheckBox1", false);
    EXPECT_FALSE(values.isChecked("CheckBox1"));
    // Tick boxes share no group with the radio buttons, so changing them leaves the selected one
    // checked.
    EXPECT_TRUE(values.isChecked("RadioButton3"));
}

TEST(OptionValues, WrongOrUnknownNamesAreErrorsThatNameTheField) {
    using test::messageOf;
    OptionValues values;
    EXPECT_NE(messageOf([&] { values.text("ComboBox99"); }).find("ComboBox99"), std::string::npos);
    EXPECT_NE(messageOf([&] { values.setText("Bogus", "1"); }).find("Bogus"), std::string::npos);
    EXPECT_NE(messageOf([&] { values.isChecked("Edit99"); }).find("Edit99"), std::string::npos);
    // From here on the fields exist but are of the wrong kind, which must be refused as well.
    EXPECT_NE(messageOf([&] { values.setText("CheckBox1", "1"); }).find("CheckBox1"),
              std::string::npos);
    EXPECT_NE(messageOf([&] { values.text("RadioButton1"); }).find("RadioButton1"),
              std::string::npos);
    EXPECT_NE(messageOf([&] { values.setChecked("Edit1", true); }).find("Edit1"),
              std::string::npos);
    EXPECT_NE(messageOf([&] { values.isChecked("ComboBox1"); }).find("ComboBox1"),
              std::string::npos);
    // A failed call changes nothing.
    EXPECT_FALSE(values.isChecked("CheckBox1"));
    // "x" is the default text of Edit1, so the refused setChecked did not alter it.
    EXPECT_EQ(values.text("Edit1"), "x");
}

} // namespace
} // namespace setwright
