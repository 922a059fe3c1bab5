/*
 * Pins the exact lines that makeThreeDfxBlock and makeConsoleBlock write into OutputBuffers, with
 * literal lists as the expected result. Field texts come from OptionValues, while the three gamma
 * lines come from GammaStore, so a gamma typed into ComboBox7 reaches the output after a leave
 * check has stored it. The two generators treat their buffers differently: the first appends, the
 * second replaces. Many tests set texts directly and so skip the leave checks, which shows that
 * the generators copy whatever the fields hold.
 */
#include "generators/generators.h"
#include "model/field_checks.h"
#include "model/option_values.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace setwright {
namespace {

using Lines = std::vector<std::string>;

// The order is part of the expectation, since the lists are compared element by element. The gamma
// lines come last, red, green, blue, and blue at index 10 is the one a test below overwrites.
const Lines kDefaultThreeDfx = {
    "SET SST_GRXCLK=57",        "SET SST_FASTPCIRD=0",
    "SET SST_FASTMEM=0",        "SET SST_SWAP_EN_WAIT_ON_VSYNC=1",
    "SET SST_VIDEO_24BPP=0",    "SET SST_SCREENREFRESH=60",
    "SET FX_GLIDE_NO_SPLASH=1", "SET FX_GLIDE_SWAPINTERVAL=1",
    "SET SST_RGAMMA=1.00",      "SET SST_GGAMMA=1.00",
    "SET SST_BGAMMA=1.00",
};

// Two entries end in a blank, the texture mode and the crosshair, because their default texts do;
// trimming them here would break the comparison. The last line comes from no field.
const Lines kDefaultConsole = {
    "SET Gl_dynamic 1",
    "SET Gl_ztrick 0",
    "SET Gl_skymip 0",
    "SET Gl_flashblend 0",
    "SET Gl_Polyblend 1",
    "SET Gl_playermip 0",
    "SET Gl_saturatelightning 0",
    "SET Gl_picmip 0",
    "SET GL_texturemode gl_linear_mipmap_nearest ",
    "SET Fov 90",
    "SET Allowdownload 1",
    "SET m_filter 0",
    "SET Cl_maxfps 1000",
    "SET Crosshair 0 ",
    "SET Freelook 0",
    "SET M_pitch 0.022",
    "SET M_yaw 0.022",
    "SET Notarget 0",
    "SET Scr_conspeed 3",
    "SET Scr_showturtle 0",
    "SET Sensitivity 5.5",
    "SET Sw_waterwarp 1",
    "exec alias.cfg",
};

// GoogleTest builds a new fixture for each test, so options, gamma slots and buffers start from
// their defaults and no press carries over.
struct Fresh : ::testing::Test {
    OptionValues options;
    GammaStore gamma;
    OutputBuffers buffers;

    // Acts out typing a text and then leaving the field. The check may replace the text, and for
    // ComboBox7 it also fills the slot of the selected colour, which setText alone does not do.
    void leave(const char* field, const std::string& text) {
        options.setText(field, text);
        runLeaveCheck(field, options, gamma, '.', [] {});
    }
};

using ThreeDfxBlock = Fresh;

TEST_F(ThreeDfxBlock, DefaultsGiveElevenLinesAndFillTheGammaStore) {
    makeThreeDfxBlock(options, gamma, buffers);
    EXPECT_EQ(buffers.threeDfx(), kDefaultThreeDfx);
    // The slots are empty before the press, so the generator itself has to put "1.00" into them.
    EXPECT_EQ(gamma.slot(GammaColour::Red), "1.00");
    EXPECT_EQ(gamma.slot(GammaColour::Green), "1.00");
    EXPECT_EQ(gamma.slot(GammaColour::Blue), "1.00");
    EXPECT_TRUE(buffers.console().empty());
    // Even after a press that concerns another block, the alias text is one line ending and not an
    // empty string.
    EXPECT_EQ(buffers.aliasText(), "\r\n");
}

TEST_F(ThreeDfxBlock, CarriesTheStoredGammaNotTheGammaBox) {
    options.setChecked("RadioButton3", true);
    // With RadioButton3 selected, leaving the box puts "1.55" into the blue slot; red and green
    // stay empty and later come out as "1.00".
    leave("ComboBox7", "1.55");
    options.setText("ComboBox7", "1.90"); // typed but never left: not in the store
    makeThreeDfxBlock(options, gamma, buffers);
    Lines expected = kDefaultThreeDfx;
    expected[10] = "SET SST_BGAMMA=1.55";
    EXPECT_EQ(buffers.threeDfx(), expected);
}

TEST_F(ThreeDfxBlock, AppendsOnEveryPressUntilCleared) {
    makeThreeDfxBlock(options, gamma, buffers);
    // The first press has already filled the gamma slots, so the second block must come out
    // identical to the first.
    makeThreeDfxBlock(options, gamma, buffers);
    Lines twice = kDefaultThreeDfx;
    twice.insert(twice.end(), kDefaultThreeDfx.begin(), kDefaultThreeDfx.end());
    EXPECT_EQ(buffers.threeDfx(), twice);
    buffers.clearThreeDfx();
    makeThreeDfxBlock(options, gamma, buffers);
    EXPECT_EQ(buffers.threeDfx(), kDefaultThreeDfx);
}

TEST_F(ThreeDfxBlock, WritesEveryValueExactlyAsTheFieldShowsIt) {
    // "6" survives its check because the comparison is between texts: it sorts after "50" and
    // before "64".
    leave("ComboBox1", "6");
    // From here on setText bypasses the checks, so an empty text, a leading blank and a byte above
    // 0x7F can reach the generator.
    options.setText("ComboBox2", "");
    options.setText("ComboBox3", " 1");
    options.setText("ComboBox4", "\xE9");
    options.setText("ComboBox5", "1");
    options.setText("ComboBox6", "85");
    options.setText("ComboBox8", "0");
    options.setText("ComboBox9", "0 ");
    // One slot filled and two empty: the press has to keep "1.7" and fill in the others.
    gamma.setSlot(GammaColour::Green, "1.7");
    makeThreeDfxBlock(options, gamma, buffers);
    EXPECT_EQ(buffers.threeDfx(), (Lines{
                                      "SET SST_GRXCLK=6",
                                      "SET SST_FASTPCIRD=",
                                      "SET SST_FASTMEM= 1",
                                      "SET SST_SWAP_EN_WAIT_ON_VSYNC=\xE9",
                                      "SET SST_VIDEO_24BPP=1",
                                      "SET SST_SCREENREFRESH=85",
                                      "SET FX_GLIDE_NO_SPLASH=0",
                                      "SET FX_GLIDE_SWAPINTERVAL=0 ",
                                      "SET SST_RGAMMA=1.00",
                                      "SET SST_GGAMMA=1.7",
                                      "SET SST_BGAMMA=1.00",
                                  }));
}

using ConsoleBlock = Fresh;

TEST_F(ConsoleBlock, DefaultsGiveTwentyThreeLinesWithTheTrailingBlanks) {
    makeConsoleBlock(options, buffers);
    EXPECT_EQ(buffers.console(), kDefaultConsole);
    EXPECT_TRUE(buffers.threeDfx().empty());
}

TEST_F(ConsoleBlock, EachPressReplacesTheBuffer) {
    // Seeds the buffer so that a generator that merely appended would leave this line at the front
    // and fail.
    buffers.appendConsole("left over");
    makeConsoleBlock(options, buffers);
    makeConsoleBlock(options, buffers);
    EXPECT_EQ(buffers.console(), kDefaultConsole);
}

TEST_F(ConsoleBlock, ReadsEachRowFromItsOwnField) {
    // A distinct text in every field shows any two rows that read the wrong box.
    const std::vector<std::pair<const char*, const char*>> rows = {
        {"ComboBox32", "a"}, {"ComboBox17", "b"}, {"ComboBox15", "c"}, {"ComboBox12", "d"},
        {"ComboBox13", "e"}, {"ComboBox14", "f"}, {"ComboBox29", "g"}, {"ComboBox21", "h"},
        {"ComboBox16", "i"}, {"ComboBox11", "j"}, {"ComboBox31", "k"}, {"ComboBox18", "l"},
        {"ComboBox30", "m"}, {"ComboBox10", "n"}, {"ComboBox19", "o"}, {"ComboBox22", "p"},
        {"ComboBox23", "q"}, {"ComboBox24", "r"}, {"ComboBox25", ""},  {"ComboBox26", "t"},
        {"ComboBox27", "u"}, {"ComboBox28", "v"}};
    for (const auto& [field, text] : rows) {
        // Set without a leave check, because a letter in a field such as ComboBox11 would raise a
        // conversion error there.
        options.setText(field, text);
    }
    makeConsoleBlock(options, buffers);
    EXPECT_EQ(buffers.console(), (Lines{
                                     "SET Gl_dynamic a",
                                     "SET Gl_ztrick b",
                                     "SET Gl_skymip c",
                                     "SET Gl_flashblend d",
                                     "SET Gl_Polyblend e",
                                     "SET Gl_playermip f",
                                     "SET Gl_saturatelightning g",
                                     "SET Gl_picmip h",
                                     "SET GL_texturemode i",
                                     "SET Fov j",
                                     "SET Allowdownload k",
                                     "SET m_filter l",
                                     "SET Cl_maxfps m",
                                     "SET Crosshair n",
                                     "SET Freelook o",
                                     "SET M_pitch p",
                                     "SET M_yaw q",
                                     "SET Notarget r",
                                     "SET Scr_conspeed ",
                                     "SET Scr_showturtle t",
                                     "SET Sensitivity u",
                                     "SET Sw_waterwarp v",
                                     "exec alias.cfg",
                                 }));
}

TEST_F(ConsoleBlock, LeavingTheBoxesChangesOnlyWhatTheChecksReset) {
    leave("ComboBox16", "gl_linear_mipmap_nearest "); // untouched default fails its check
    leave("ComboBox10", "0 ");                        // passes as a number, keeps its blank
    makeConsoleBlock(options, buffers);
    Lines expected = kDefaultConsole;
    // Index 8 is the texture mode line. The reset value has no trailing blank, so the line loses
    // it, while the crosshair line at index 13 keeps its own.
    expected[8] = "SET GL_texturemode gl_linear_mipmap_nearest";
    EXPECT_EQ(buffers.console(), expected);
}

} // namespace
} // namespace setwright
