/*
 * Builds the table of the window's fields, page by page, with the texts each choice box offers,
 * and looks fields up by name. Number lists are generated as strings that ChoiceTexts owns, while
 * the choice lists hold only views into those strings or into string literals. Catalogue therefore
 * keeps strings and rows together in one object, created on the first call of optionCatalogue or
 * findField and unchanged after that. References and pointers taken from it stay valid until
 * static objects are destroyed at program exit.
 */
#include "model/option_catalogue.h"

#include <cstdio>
#include <deque>
#include <string>

namespace setwright {

namespace {

using Choices = std::vector<std::string_view>;

// Owns the texts of the generated choice lists; the catalogue's views point into it. A deque
// never moves its elements when it grows.
class ChoiceTexts {
public:
    // The view must be taken from the stored string, not from the parameter, which is gone on
    // return. Short strings usually keep their characters inside the string object itself, so a
    // container that moved its elements would leave earlier views dangling.
    std::string_view keep(std::string text) { return texts_.emplace_back(std::move(text)); }

    // "first" to "last" in steps of "step", as plain decimal integers.
    Choices integers(int first, int last, int step = 1) {
        Choices list;
        // The last value is included when the steps land on it: (10, 200, 10) gives "10" to "200",
        // twenty texts. The step must be positive, or the loop would not advance towards the end.
        for (int n = first; n <= last; n += step) {
            list.push_back(keep(std::to_string(n)));
        }
        return list;
    }

    // Fixed-point values given in units of 10^-decimals, e.g. (110, 200, 5, 2) gives
    // "1.10", "1.15", ... "2.00".
    Choices fixedPoint(int first, int last, int step, int decimals) {
        Choices list;
        // Becomes 10 to the power of decimals, the divisor that splits n into its whole part and
        // its fraction: 100 for two decimals, 1000 for three.
        int scale = 1;
        for (int d = 0; d < decimals; ++d) {
            scale *= 10;
        }
        for (int n = first; n <= last; n += step) {
            char text[32];
            // The fraction is padded with zeros to the full number of decimals: with three
            // decimals, n = 30 gives 0 and 30, written "0.030"; without the padding it would read
            // "0.30". This holds for values from zero up, since a negative remainder would print
            // its own minus sign after the point.
            std::snprintf(text, sizeof text, "%d.%0*d", n / scale, decimals, n % scale);
            // The buffer is reused on the next round, so the text has to be copied into the store
            // before a view of it goes on the list.
            list.push_back(keep(text));
        }
        return list;
    }

private:
    std::deque<std::string> texts_;
};

// Appends b after a, keeping the order of both. Only views are copied, so a temporary list such as
// Choices{"1.00"} may vanish afterwards: its view points at a literal, not into the list.
Choices operator+(Choices a, const Choices& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// An instance must not be copied: the copy's rows would still view the strings owned by the
// original.
struct Catalogue {
    // Declared before the rows so that it is constructed first and destroyed last; the constructor
    // below draws on it while filling them.
    ChoiceTexts texts;
    std::vector<FieldDefinition> fields;

    Catalogue() {
        using enum FieldKind;
        using enum OptionPage;
        // These two lists hold the same values and differ only in the order in which they offer
        // them.
        const Choices zeroOne = {"0", "1"};
        const Choices oneZero = {"1", "0"};
        const Choices mipLevels = {"1", "2", "3", "4", "0"};
        // The first five speeds are uneven and written out; the generated part continues with
        // "0.030", "0.040" and so on up to "0.200", which makes 23 choices in all.
        const Choices mouseSpeeds =
            Choices{"0.001", "0.005", "0.010", "0.020", "0.022"} + texts.fixedPoint(30, 200, 10, 3);

        // Rows follow the pages, not the numbers in the names. A value outside a regular series is
        // joined on by hand: ComboBox7 gets the 19 texts "1.10" to "2.00" and then "1.00". Blanks
        // inside the quotes are part of the text, as in the "0 " of ComboBox10, which appears the
        // same way in its choice list.
        fields = {
            // Page "3dfx"
            {"ComboBox1", ChoiceBox, ThreeDfx, "57", texts.integers(50, 64), 2},
            {"ComboBox2", ChoiceBox, ThreeDfx, "0", oneZero, 1},
            {"ComboBox3", ChoiceBox, ThreeDfx, "0", oneZero, 1},
            {"ComboBox5", ChoiceBox, ThreeDfx, "0", oneZero, 1},
            {"ComboBox6", ChoiceBox, ThreeDfx, "60", {"60", "85", "120", "75"}, 3},
            {"ComboBox4", ChoiceBox, ThreeDfx, "1", zeroOne, 1},
            {"ComboBox7", ChoiceBox, ThreeDfx, "1.00",
             texts.fixedPoint(110, 200, 5, 2) + Choices{"1.00"}, 4},
            {"RadioButton1", RadioButton, ThreeDfx, "", {}, 0},
            {"RadioButton2", RadioButton, ThreeDfx, "", {}, 0},
            {"RadioButton3", RadioButton, ThreeDfx, "", {}, 0},
            {"ComboBox8", ChoiceBox, ThreeDfx, "1", oneZero, 1},
            {"ComboBox9", ChoiceBox, ThreeDfx, "1", {"1", "2", "0"}, 1},

            // Page "quake2 command line options"
            {"CheckBox5", TickBox, CommandLine, "", {}, 0},
            {"CheckBox4", TickBox, CommandLine, "", {}, 0},
            {"ComboBox33", ChoiceBox, CommandLine, "0", texts.integers(1, 8) + Choices{"0"}, 1},
            {"ComboBox34", ChoiceBox, CommandLine, "3", {"2", "1", "3"}, 1},
            {"ComboBox35", ChoiceBox, CommandLine, "0", zeroOne, 1},
            {"ComboBox36", ChoiceBox, CommandLine, "0", zeroOne, 1},
            {"Edit6", TextField, CommandLine, "12", {}, 3},
            {"Edit7", TextField, CommandLine, "20", {}, 0},
            {"Edit8", TextField, CommandLine, "100", {}, 0},
            {"Edit4", TextField, CommandLine, "d:\\install\\data", {}, 0},
            {"Edit5", TextField, CommandLine, "c:\\quake2", {}, 0},
            {"gamemap", TextField, CommandLine, "Base1", {}, 0},
            {"CheckBox6", TickBox, CommandLine, "", {}, 0},
            {"CheckBox7", TickBox, CommandLine, "", {}, 0},
            {"CheckBox8", TickBox, CommandLine, "", {}, 0},
            {"CheckBox9", TickBox, CommandLine, "", {}, 0},
            {"CheckBox10", TickBox, CommandLine, "", {}, 0},
            {"CheckBox11", TickBox, CommandLine, "", {}, 0},
            {"CheckBox12", TickBox, CommandLine, "", {}, 0},
            {"CheckBox13", TickBox, CommandLine, "", {}, 0},
            {"CheckBox14", TickBox, CommandLine, "", {}, 0},
            {"CheckBox16", TickBox, CommandLine, "", {}, 0},
            {"CheckBox17", TickBox, CommandLine, "", {}, 0},
            {"ComboBox20",
             ChoiceBox,
             CommandLine,
             "Disabled",
             {"By skin", "By model", "Disabled"},
             0},
            {"edit9", TextField, CommandLine, "Hostname", {}, 0},

            // Page "quake2 console options"
            {"ComboBox32", ChoiceBox, Console, "1", zeroOne, 1},
            {"ComboBox21", ChoiceBox, Console, "0", mipLevels, 1},
            {"ComboBox18", ChoiceBox, Console, "0", oneZero, 1},
            {"ComboBox17", ChoiceBox, Console, "0", oneZero, 1},
            {"ComboBox15", ChoiceBox, Console, "0", mipLevels, 1},
            {"ComboBox12", ChoiceBox, Console, "0", oneZero, 1},
            {"ComboBox13", ChoiceBox, Console, "1", zeroOne, 1},
            {"ComboBox14", ChoiceBox, Console, "0", mipLevels, 1},
            {"ComboBox29", ChoiceBox, Console, "0", oneZero, 1},
            {"ComboBox16",
             ChoiceBox,
             Console,
             "gl_linear_mipmap_nearest ",
             {"gl_nearest", "gl_nearest_mipmap_nearest", "gl_linear", "gl_linear_mipmap_nearest",
              "gl_linear_mipmap_linear"},
             0},
            {"ComboBox19", ChoiceBox, Console, "0", oneZero, 1},
            {"ComboBox24", ChoiceBox, Console, "0", oneZero, 1},
            {"ComboBox22", ChoiceBox, Console, "0.022", mouseSpeeds, 5},
            {"ComboBox23", ChoiceBox, Console, "0.022", mouseSpeeds, 5},
            {"ComboBox30", ChoiceBox, Console, "1000", texts.integers(12, 40) + Choices{"1000"}, 4},
            {"ComboBox26", ChoiceBox, Console, "0", oneZero, 1},
            {"ComboBox10", ChoiceBox, Console, "0 ", {"1", "2", "3", "0 "}, 1},
            {"ComboBox25", ChoiceBox, Console, "3", texts.integers(1, 15), 2},
            {"ComboBox28", ChoiceBox, Console, "1", zeroOne, 1},
            {"ComboBox11", ChoiceBox, Console, "90", texts.integers(10, 200, 10), 3},
            {"ComboBox31", ChoiceBox, Console, "1", zeroOne, 1},
            {"ComboBox27", ChoiceBox, Console, "5.5",
             texts.integers(1, 20) + Choices{"30", "40", "50"}, 4},

            // Page "Alias enhancements"
            {"CheckBox1", TickBox, Alias, "", {}, 0},
            {"Edit1", TextField, Alias, "x", {}, 5},
            {"CheckBox2", TickBox, Alias, "", {}, 0},
            {"Edit2", TextField, Alias, "space", {}, 5},
            {"CheckBox3", TickBox, Alias, "", {}, 0},
            {"Edit3", TextField, Alias, "ctrl", {}, 5},
            {"CheckBox15", TickBox, Alias, "", {}, 0},
            {"Edit10", TextField, Alias, "z", {}, 0},
            {"CheckBox18", TickBox, Alias, "", {}, 0},
            {"Edit11", TextField, Alias, "n", {}, 0},
            {"CheckBox19", TickBox, Alias, "", {}, 0},
            {"edit12", TextField, Alias, "m", {}, 0},
            {"CheckBox20", TickBox, Alias, "", {}, 0},
            {"Edit13", TextField, Alias, "k", {}, 0},
        };
    }
};

const Catalogue& catalogue() {
    // Built in place on the first call, exactly once even if several threads arrive together, and
    // never copied or moved, which keeps the views into its own strings valid.
    static const Catalogue instance;
    return instance;
}

} // namespace

const std::vector<FieldDefinition>& optionCatalogue() {
    return catalogue().fields;
}

const FieldDefinition* findField(std::string_view name) {
    // The loop variable has to be a reference: the address returned below must be that of the row
    // in the table, not of a local copy.
    for (const FieldDefinition& field : optionCatalogue()) {
        // Names are compared exactly, so case counts: "edit9" and "edit12" are found, "Edit9" is
        // not. If two rows shared a name, the later one could not be reached.
        if (field.name == name) {
            return &field;
        }
    }
    // An unknown name is an ordinary result here, not an error, so callers have to test for null
    // before using the row.
    return nullptr;
}

} // namespace setwright
