/*
 * Compares the text that makeAliasBlocks appends, byte for byte, with blocks spelled out here for
 * a given key. A test ticks boxes and sets key fields in the options, runs the generator and reads
 * the alias buffer back. The expected side is built from the block functions, put together by
 * joined and turned into text by crlfLines. The buffer keeps its content between calls, so the
 * number of calls and any clearing in between decide what a test has to expect.
 */
#include "generators/generators.h"
#include "model/option_values.h"
#include "tests/support/test_lines.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace setwright {
namespace {

using Lines = std::vector<std::string>;
using setwright::test::crlfLines;

// The two empty strings at the end belong to the block and separate it from the next one, as in
// the other blocks. The aliases save a setting before changing it: with hand at 0, rj2 stores 0 in
// rj_hand and sets 2, and -rj puts the 0 back on release.
Lines rocketJump(const std::string& k) {
    return {"bind " + k + " +rj",
            "alias +rj \"rj1;rj2\"",
            "alias rj1 \"set rj_cl_pitchspeed $cl_pitchspeed;set cl_pitchspeed 100000;wait;"
            "+lookdown;wait;-lookdown;set cl_pitchspeed $rj_cl_pitchspeed\"",
            "alias rj2 \"set rj_hand $hand;hand 2;+moveup;+attack;echo Rocket Jump\"",
            "alias -rj \"-attack;-moveup;set hand $rj_hand;centerview\"",
            "",
            ""};
}

// Each press sets one hand and binds the key to the next alias, so the presses go through hand 0,
// 1 and 2 and start over. The key is therefore needed in four lines, and a shortened key has to be
// shortened alike in each.
Lines handSwitching(const std::string& k) {
    return {"bind " + k + " \"hswitch1\"",
            "alias hswitch1 \"hand1; wait; bind " + k + " hswitch2;\"",
            "alias hswitch2 \"hand2; wait; bind " + k + " hswitch3;\"",
            "alias hswitch3 \"hand3; wait; bind " + k + " hswitch1;\"",
            "alias hand1 \"hand 0\"",
            "alias hand2 \"hand 1\"",
            "alias hand3 \"hand 2\"",
            "",
            ""};
}

Lines flashlight(const std::string& k) {
    return {"bind " + k + " +flashlight", "alias \"+flashlight\" \"cl_testlights 1\"",
            "alias \"-flashlight\" \"cl_testlights 0\"", "", ""};
}

Lines sniperView(const std::string& k) {
    return {"bind " + k + " +zoom", "alias \"+zoom\" \"hand2; fov 20; crosshair 1\"",
            "alias \"-zoom\" \"hand0; fov 90; crosshair 0\"", "", ""};
}

// The weapons are split over two aliases, and msg is set to 3 before they run and to 1 after.
Lines quickWeapon(const std::string& k) {
    return {"bind " + k + " qw",
            "alias \"qw\" \"msg 3;qw1;qw2;msg 1;echo quick weapon\"",
            "alias \"qw1\" \"wait;use blaster;wait;use grenades;wait;use shotgun;wait;use super "
            "shotgun;wait;use grenade launcher;wait;use machinegun;\"",
            "alias \"qw2\" \"wait;use chaingun;wait;use rocket launcher;wait;use "
            "hyperblaster;wait;use railgun;wait;use bfg10k;\"",
            "",
            ""};
}

Lines wideAngle(const std::string& k) {
    return {"bind " + k + " +wideangle", "alias \"+wideangle\" \"fov 140\"",
            "alias \"-wideangle\" \"fov 90\"", "", ""};
}

// These lines are kept exactly as the default spelling writes them, with three quotes in each of
// the gesture1 to gesture4 lines. Evening out the quotes here would make the comparison fail.
Lines gestures(const std::string& k) {
    return {"bind " + k + " bind1",
            "alias \"gesture1\" bind " + k + " wave\"",
            "alias \"gesture2\" bind " + k + " wave 1\"",
            "alias \"gesture3\" bind " + k + " wave 2\"",
            "alias \"gesture4\" bind " + k + " wave 3\"",
            "",
            "alias \"bind1\" \"gesture1; echo flipoff prepared;bind " + k + " bind2\"",
            "alias \"bind2\" \"gesture2; echo Salute prepared;bind " + k + " bind3\"",
            "alias \"bind3\" \"gesture3; echo Taunt prepared;bind " + k + " bind4\"",
            "alias \"bind4\" \"gesture4; echo Wave prepared;bind " + k + " bind1\"",
            "",
            ""};
}

// Suits only a buffer that hasn't been cleared, since clearing removes the initial empty line as
// well.
Lines joined(std::initializer_list<Lines> blocks) {
    Lines all = {""}; // the buffer's initial empty line
    for (const Lines& block : blocks) {
        all.insert(all.end(), block.begin(), block.end());
    }
    return all;
}

// GoogleTest makes a new fixture for each test, so options and buffers start out fresh every time.
struct AliasBlocks : ::testing::Test {
    OptionValues options;
    OutputBuffers buffers;
};

TEST_F(AliasBlocks, RocketJumpAloneFollowsTheInitialEmptyLine) {
    options.setChecked("CheckBox1", true);
    makeAliasBlocks(options, buffers);
    EXPECT_EQ(buffers.aliasText(), crlfLines(joined({rocketJump("x")})));
}

TEST_F(AliasBlocks, AllSevenBlocksComeInTheirFixedOrderWithTheDefaultKeys) {
    // Ticked in reverse order: the output order does not depend on it.
    for (const char* box : {"CheckBox20", "CheckBox19", "CheckBox18", "CheckBox15", "CheckBox3",
                            "CheckBox2", "CheckBox1"}) {
        options.setChecked(box, true);
    }
    makeAliasBlocks(options, buffers);
    EXPECT_EQ(
        buffers.aliasText(),
        crlfLines(joined({rocketJump("x"), handSwitching("space"), flashlight("ctrl"),
                          sniperView("z"), quickWeapon("n"), wideAngle("m"), gestures("k")})));
}

TEST_F(AliasBlocks, EachBlockReadsItsOwnKeyField) {
    // The field names have to be spelled as they stand, with a small "e" in "edit12". That letter
    // shows up in the output as "K_edit".
    const std::vector<std::pair<const char*, const char*>> ticks = {
        {"CheckBox2", "Edit2"},   {"CheckBox3", "Edit3"},   {"CheckBox15", "Edit10"},
        {"CheckBox18", "Edit11"}, {"CheckBox19", "edit12"}, {"CheckBox20", "Edit13"}};
    for (const auto& [box, key] : ticks) {
        options.setChecked(box, true);
        options.setText(key, std::string("K_") + key);
    }
    makeAliasBlocks(options, buffers);
    // Keys are cut to six characters: "K_Edit10" binds as "K_Edit".
    EXPECT_EQ(buffers.aliasText(),
              crlfLines(joined({handSwitching("K_Edit"), flashlight("K_Edit"), sniperView("K_Edit"),
                                quickWeapon("K_Edit"), wideAngle("K_edit"), gestures("K_Edit")})));
}

TEST_F(AliasBlocks, KeysLongerThanSixCharactersAreCutShorterOnesAndEmptyOnesKept) {
    options.setChecked("CheckBox1", true);
    options.setChecked("CheckBox20", true);
    // A field set to empty text isn't the same as one never set: the key stays empty and the
    // default "x" doesn't come back.
    options.setText("Edit1", "");
    options.setText("Edit13", "ABCDEFG");
    makeAliasBlocks(options, buffers);
    const std::string text = buffers.aliasText();
    EXPECT_EQ(text, crlfLines(joined({rocketJump(""), gestures("ABCDEF")})));
    // Starts at 2 to skip the initial line break; the 13 characters reach just into the second
    // line.
    EXPECT_EQ(text.substr(2, 13), "bind  +rj\r\nal"); // two blanks in a row for the empty key
}

TEST_F(AliasBlocks, KeysAreCutByBytesAndKeptByteForByte) {
    options.setChecked("CheckBox3", true);
    // Seven bytes go in and the first six have to come out unchanged. A conversion to UTF-8 or a
    // cut by characters would give other bytes.
    options.setText("Edit3", "\xE4\xF6\xFC\xDF\x80\xFF\xE9");
    makeAliasBlocks(options, buffers);
    EXPECT_EQ(buffers.aliasText(), crlfLines(joined({flashlight("\xE4\xF6\xFC\xDF\x80\xFF")})));
}

TEST_F(AliasBlocks, NothingTickedAppendsNothingAndPressesAppendAgain) {
    // With no box ticked the buffer keeps just its initial empty line.
    makeAliasBlocks(options, buffers);
    EXPECT_EQ(buffers.aliasText(), "\r\n");
    options.setChecked("CheckBox19", true);
    makeAliasBlocks(options, buffers);
    makeAliasBlocks(options, buffers);
    EXPECT_EQ(buffers.aliasText(), crlfLines(joined({wideAngle("m"), wideAngle("m")})));
    buffers.clearAlias();
    makeAliasBlocks(options, buffers);
    // Taken without joined, because the cleared buffer no longer begins with an empty line.
    Lines afterClear = wideAngle("m");
    EXPECT_EQ(buffers.aliasText(), crlfLines(afterClear));
}

TEST(OutputBuffers, AliasPiecesEndWithCrLfAndMayHoldSeveralLines) {
    OutputBuffers buffers;
    EXPECT_EQ(buffers.aliasText(), "\r\n");
    buffers.appendAlias("");
    buffers.appendAlias("a\r\nb");
    // The initial break, the break of the empty piece, then "a" and "b" on lines of their own. The
    // break inside a piece is kept and one more is added at its end.
    EXPECT_EQ(buffers.aliasText(), "\r\n\r\na\r\nb\r\n");
    buffers.clearAlias();
    EXPECT_EQ(buffers.aliasText(), "");
    buffers.appendAlias("alias x y");
    EXPECT_EQ(buffers.aliasText(), "alias x y\r\n");
}

} // namespace
} // namespace setwright
