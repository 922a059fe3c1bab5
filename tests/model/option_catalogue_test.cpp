#include "model/option_catalogue.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace setwright {
namespace {

// What each field holds (its kind, page, default, choices and typing limit) is checked where the
// program shows it to a user: the command line's "fields" table (tests/cli/fields.tsv).

TEST(OptionCatalogue, HasAllThirtySixChoiceBoxesAndTwentyTickBoxes) {
    std::set<std::string> names;
    for (const FieldDefinition& field : optionCatalogue()) {
        EXPECT_TRUE(names.insert(std::string(field.name)).second) << field.name << " twice";
        EXPECT_EQ(findField(field.name), &field) << field.name;
    }
    for (int n = 1; n <= 36; ++n) {
        EXPECT_TRUE(names.count("ComboBox" + std::to_string(n))) << n;
    }
    for (int n = 1; n <= 20; ++n) {
        EXPECT_TRUE(names.count("CheckBox" + std::to_string(n))) << n;
    }
    // The two lower-case names are their own fields; "Edit9" and "Edit12" do not exist.
    EXPECT_EQ(findField("Edit9"), nullptr);
    EXPECT_EQ(findField("Edit12"), nullptr);
    EXPECT_EQ(findField("comboBox1"), nullptr);
    EXPECT_EQ(findField(""), nullptr);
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
