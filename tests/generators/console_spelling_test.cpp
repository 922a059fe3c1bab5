// The console block in game spelling: every setting under the name the game's engine defines,
// lowercase "set", the notarget row as a comment, "exec alias.cfg" last; the program's own
// spelling unchanged beside it.
#include "generators/generators.h"
#include "model/field_checks.h"
#include "model/option_values.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace setwright {
namespace {

using Lines = std::vector<std::string>;

// Field, the name the game reads and the field's default text, in the block's order. The names
// are those the game's engine defines for these settings; an empty name: the game has no such
// setting.
struct GameRow {
    const char* field;
    const char* gameName;
    const char* defaultText;
};
const std::vector<GameRow> kGameRows = {
    {"ComboBox32", "gl_dynamic", "1"},
    {"ComboBox17", "gl_ztrick", "0"},
    {"ComboBox15", "gl_skymip", "0"},
    {"ComboBox12", "gl_flashblend", "0"},
    {"ComboBox13", "gl_polyblend", "1"},
    {"ComboBox14", "gl_playermip", "0"},
    {"ComboBox29", "gl_saturatelighting", "0"},
    {"ComboBox21", "gl_picmip", "0"},
    {"ComboBox16", "gl_texturemode", "gl_linear_mipmap_nearest "},
    {"ComboBox11", "fov", "90"},
    {"ComboBox31", "allow_download", "1"},
    {"ComboBox18", "m_filter", "0"},
    {"ComboBox30", "cl_maxfps", "1000"},
    {"ComboBox10", "crosshair", "0 "},
    {"ComboBox19", "freelook", "0"},
    {"ComboBox22", "m_pitch", "0.022"},
    {"ComboBox23", "m_yaw", "0.022"},
    {"ComboBox24", "", "0"},
    {"ComboBox25", "scr_conspeed", "3"},
    {"ComboBox26", "scr_showturtle", "0"},
    {"ComboBox27", "sensitivity", "5.5"},
    {"ComboBox28", "sw_waterwarp", "1"},
};

const std::string kNotargetComment =
    "// notarget is a cheat command, not a setting: type notarget in the console to toggle it";

// The block expected in game spelling, each row's value given by valueOf(row).
template <class ValueOf> Lines gameBlock(ValueOf valueOf) {
    Lines lines;
    for (const GameRow& row : kGameRows)
        lines.push_back(*row.gameName == '\0'
                            ? kNotargetComment
                            : "set " + std::string(row.gameName) + " " + valueOf(row));
    lines.push_back("exec alias.cfg");
    return lines;
}

struct ConsoleSpellingTest : ::testing::Test {
    OptionValues options;
    GammaStore gamma;
    OutputBuffers buffers;
};

TEST_F(ConsoleSpellingTest, DefaultsUnderTheGamesNames) {
    makeConsoleBlock(options, buffers, ConsoleSpelling::Game);
    const Lines expected = gameBlock([](const GameRow& row) { return row.defaultText; });
    EXPECT_EQ(buffers.console(), expected);
    // 21 settings, the comment and the last line.
    EXPECT_EQ(buffers.console().size(), 23u);
    EXPECT_EQ(buffers.console()[8], "set gl_texturemode gl_linear_mipmap_nearest ");
    EXPECT_EQ(buffers.console()[17], kNotargetComment);
    EXPECT_TRUE(buffers.threeDfx().empty());
    EXPECT_EQ(buffers.aliasText(), "\r\n");
}

TEST_F(ConsoleSpellingTest, ReadsEachRowFromItsOwnFieldAsTyped) {
    // A distinct text per field (an empty one, blanks, a Windows-1252 byte) shows any row that
    // reads the wrong box or changes the text; notarget's text shows nowhere.
    std::vector<std::pair<std::string, std::string>> texts;
    for (std::size_t i = 0; i < kGameRows.size(); ++i) {
        std::string text = i == 18  ? std::string() // ComboBox25 has no check: anything goes
                           : i == 9 ? std::string(" 110 ")
                           : i == 3 ? std::string("\xE9")
                                    : std::string("v").append(std::to_string(i));
        texts.emplace_back(kGameRows[i].field, text);
        options.setText(kGameRows[i].field, text);
    }
    makeConsoleBlock(options, buffers, ConsoleSpelling::Game);
    const Lines expected = gameBlock([&](const GameRow& row) {
        for (const auto& [field, text] : texts)
            if (field == row.field)
                return text;
        return std::string("missing");
    });
    EXPECT_EQ(buffers.console(), expected);
    for (const std::string& line : buffers.console())
        EXPECT_EQ(line.find("v17"), std::string::npos) << line;
}

TEST_F(ConsoleSpellingTest, EachPressReplacesTheBufferInEitherSpelling) {
    buffers.appendConsole("left over");
    makeConsoleBlock(options, buffers, ConsoleSpelling::Game);
    makeConsoleBlock(options, buffers);
    ASSERT_EQ(buffers.console().size(), 23u);
    EXPECT_EQ(buffers.console().front(), "SET Gl_dynamic 1");
    EXPECT_EQ(buffers.console()[17], "SET Notarget 0");
    makeConsoleBlock(options, buffers, ConsoleSpelling::Game);
    EXPECT_EQ(buffers.console(),
              gameBlock([](const GameRow& row) { return std::string(row.defaultText); }));
}

TEST_F(ConsoleSpellingTest, ValuesLeftByTheChecksAreTheSameInBothSpellings) {
    options.setText("ComboBox16", "gl_linear_mipmap_nearest ");
    runLeaveCheck("ComboBox16", options, gamma, '.', [] {}); // resets to the text without blank
    options.setText("ComboBox11", "110");
    runLeaveCheck("ComboBox11", options, gamma, '.', [] {});
    makeConsoleBlock(options, buffers, ConsoleSpelling::Game);
    const Lines game = buffers.console();
    makeConsoleBlock(options, buffers, ConsoleSpelling::Program);
    const Lines program = buffers.console();
    ASSERT_EQ(game.size(), program.size());
    for (std::size_t i = 0; i + 1 < game.size(); ++i) {
        if (*kGameRows[i].gameName == '\0')
            continue;
        // The value is whatever follows the second blank, the same bytes in both.
        const auto valueOf = [](const std::string& line) {
            return line.substr(line.find(' ', line.find(' ') + 1) + 1);
        };
        EXPECT_EQ(valueOf(game[i]), valueOf(program[i])) << game[i] << " / " << program[i];
    }
    EXPECT_EQ(game[8], "set gl_texturemode gl_linear_mipmap_nearest");
    EXPECT_EQ(game[9], "set fov 110");
}

// The table that writers and readers of these files share: a line prefix per row and spelling.
TEST(ConsoleSettingsTable, PrefixesInBothSpellings) {
    struct Case {
        std::size_t row;
        const char* program;
        const char* game;
    };
    for (const Case& c :
         {Case{0, "SET Gl_dynamic ", "set gl_dynamic "},
          Case{6, "SET Gl_saturatelightning ", "set gl_saturatelighting "},
          Case{8, "SET GL_texturemode ", "set gl_texturemode "},
          Case{10, "SET Allowdownload ", "set allow_download "},
          Case{11, "SET m_filter ", "set m_filter "}, Case{17, "SET Notarget ", ""}}) {
        const ConsoleSetting& setting = kConsoleSettings.at(c.row);
        EXPECT_EQ(consoleLinePrefix(setting, ConsoleSpelling::Program), c.program);
        EXPECT_EQ(consoleLinePrefix(setting, ConsoleSpelling::Game), c.game);
    }
    ASSERT_EQ(kConsoleSettings.size(), kGameRows.size());
    for (std::size_t i = 0; i < kGameRows.size(); ++i) {
        EXPECT_EQ(kConsoleSettings[i].field, kGameRows[i].field);
        EXPECT_EQ(kConsoleSettings[i].gameName, kGameRows[i].gameName);
    }
}

} // namespace
} // namespace setwright
