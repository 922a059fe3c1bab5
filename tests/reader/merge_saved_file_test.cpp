#include "generators/engine_profiles.h"
#include "generators/generators.h"
#include "model/app_error.h"
#include "model/option_values.h"
#include "reader/merge_saved_file.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>

namespace setwright {
namespace {

// The Autoexec case has both names with other values, one of them in lower case: a line is known
// as the program's by its name, not by its value or case.
const std::string kThreeDfxBlock = "SET SST_GRXCLK=57\r\nSET FX_GLIDE_SWAPINTERVAL=0\r\n";

struct MergeCase {
    const char* name;
    SavedFileKind kind;
    std::string old;
    std::string block;
    std::string expected;
};

// gtest prints a failing parameter through this operator; without it the case would appear as a
// dump of the struct's bytes.
std::ostream& operator<<(std::ostream& os, const MergeCase& c) {
    return os << c.name;
}

class MergedFile : public ::testing::TestWithParam<MergeCase> {};

TEST_P(MergedFile, KeepsThePlayersLinesInPlaceAndReplacesOnlyTheProgramsOwn) {
    EXPECT_EQ(mergedFileText(GetParam().old, GetParam().block, GetParam().kind),
              GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MergedFile,
    ::testing::Values(
        // The block stands where the first of the old 3dfx lines stood.
        MergeCase{"Autoexec", SavedFileKind::ThreeDfx,
                  "@ECHO OFF\r\nPATH C:\\DOS;C:\\WINDOWS\r\nLH C:\\MOUSE\\MOUSE.COM\r\n"
                  "SET BLASTER=A220 I5 D1 T4\r\nset sst_grxclk=50\r\nREM mine\r\n"
                  "SET FX_GLIDE_SWAPINTERVAL=1\r\nWIN\r\n",
                  kThreeDfxBlock,
                  "@ECHO OFF\r\nPATH C:\\DOS;C:\\WINDOWS\r\nLH C:\\MOUSE\\MOUSE.COM\r\n"
                  "SET BLASTER=A220 I5 D1 T4\r\n" +
                      kThreeDfxBlock + "REM mine\r\nWIN\r\n"},
        // The player's lines keep their own line breaks; no own line: the block goes last.
        MergeCase{"NoOwnLinesLfAndNoFinalBreak", SavedFileKind::ThreeDfx, "PATH C:\\DOS\nLH MOUSE",
                  kThreeDfxBlock, "PATH C:\\DOS\nLH MOUSE\r\n" + kThreeDfxBlock},
        MergeCase{"EmptyFile", SavedFileKind::ThreeDfx, "", kThreeDfxBlock, kThreeDfxBlock},
        MergeCase{"DosEndOfFileMarkStaysLast", SavedFileKind::ThreeDfx,
                  "PATH C:\\DOS\r\nSET SST_GRXCLK=50\r\n\x1A", kThreeDfxBlock,
                  "PATH C:\\DOS\r\n" + kThreeDfxBlock + "\x1A"},
        // Both spellings of a setting, the notarget comment and "exec alias.cfg" are the
        // program's; other commands and comments are the player's.
        MergeCase{"AutoexecCfg", SavedFileKind::Console,
                  "// mine\r\nbind x +attack\r\nSET Fov 90\r\nset sensitivity 3\r\n"
                  "// notarget is a cheat command, not a setting: type notarget in the console "
                  "to toggle it\r\nexec alias.cfg\r\nname Player\r\n",
                  "set fov 110\r\nexec alias.cfg\r\n",
                  "// mine\r\nbind x +attack\r\nset fov 110\r\nexec alias.cfg\r\nname Player\r\n"},
        // Whole alias blocks in either spelling are the program's; a lone alias is the player's.
        MergeCase{"AliasCfg", SavedFileKind::Alias,
                  "alias mine \"say hi\"\r\nbind f +flashlight\r\n"
                  "alias \"+flashlight\" \"cl_testlights 1\"\r\n"
                  "alias \"-flashlight\" \"cl_testlights 0\"\r\n\r\n\r\nbind w +wideangle\r\n",
                  "\r\nbind m qw\r\n",
                  "alias mine \"say hi\"\r\n\r\nbind m qw\r\nbind w +wideangle\r\n"},
        // A command of the player's own after the program's setting on one line stays, on a line
        // of its own where the setting stood, after the block's settings.
        MergeCase{
            "ConsoleCommandAfterASetting", SavedFileKind::Console,
            "bind x +attack\r\nset fov 100; exec mybinds.cfg\r\nset sensitivity 3;name P\n",
            "set fov 110\r\nexec alias.cfg\r\n",
            "bind x +attack\r\nset fov 110\r\nexec alias.cfg\r\nexec mybinds.cfg\r\nname P\n"},
        MergeCase{"ConsoleCommandAfterTheLastLine", SavedFileKind::Console,
                  "SET Fov 90;exec a.cfg;exec b.cfg", "set fov 110\r\n",
                  "set fov 110\r\nexec a.cfg;exec b.cfg"},
        // Inside double quotes a ";" is part of the value, and a comment runs no command.
        MergeCase{"ConsoleSemicolonInQuotesOrComment", SavedFileKind::Console,
                  "set fov \"100;x\"\r\n// notarget is a cheat command, not a setting: type "
                  "notarget in the console to toggle it\r\n",
                  "set fov 110\r\n", "set fov 110\r\n"},
        MergeCase{"BatchCommandAfterASet", SavedFileKind::ThreeDfx,
                  "@ECHO OFF\r\nSET SST_GRXCLK=50 & CALL MYDRV.BAT\r\n"
                  "set fx_glide_swapinterval=1&&echo done\r\nWIN\r\n",
                  kThreeDfxBlock,
                  "@ECHO OFF\r\n" + kThreeDfxBlock + "CALL MYDRV.BAT\r\necho done\r\nWIN\r\n"},
        // "^&" is a literal "&" of the value; a quoted one too.
        MergeCase{"BatchEscapedAmpersand", SavedFileKind::ThreeDfx,
                  "SET SST_GRXCLK=5^&7\r\nSET FX_GLIDE_SWAPINTERVAL=\"a&b\"\r\n", kThreeDfxBlock,
                  kThreeDfxBlock}),
    [](const ::testing::TestParamInfo<MergeCase>& param) { return std::string(param.param.name); });

TEST(MergedFile, GameSpellingBlocksAreTheProgramsToo) {
    OptionValues options;
    options.setChecked("CheckBox20", true);
    options.setChecked("CheckBox3", true);
    OutputBuffers game;
    makeAliasBlocks(options, game, ConsoleSpelling::Game);
    const std::string old = "bind k kick\r\n" + game.aliasText();
    EXPECT_TRUE(holdsPlayerLines(old, SavedFileKind::Alias));
    EXPECT_FALSE(holdsPlayerLines(game.aliasText(), SavedFileKind::Alias));
    // The new block is a single line break. Of the three breaks expected, the first ends the
    // player's line and one is that block; no bind or alias of the old text is left.
    EXPECT_EQ(mergedFileText(old, "\r\n", SavedFileKind::Alias), "bind k kick\r\n\r\n\r\n");
}

// An engine's blocks, its own names, notes and list of what it ignores included, are replaced
// whole: merging twice gives what merging once gave.
TEST(MergedFile, EngineBlocksAreTheProgramsToo) {
    OptionValues options;
    options.setChecked("CheckBox1", true);
    options.setChecked("CheckBox3", true);
    options.setChecked("CheckBox18", true);
    for (const GameEngine engine : {GameEngine::Id321, GameEngine::Yamagi, GameEngine::Q2pro}) {
        SCOPED_TRACE(std::string(gameEngineKey(engine)));
        OutputBuffers buffers;
        makeEngineConsoleBlock(options, buffers, engine);
        std::string console;
        for (const std::string& line : buffers.console())
            console += line + "\r\n";
        makeEngineAliasBlocks(options, buffers, engine);
        for (const auto& [kind, block] :
             {std::pair{SavedFileKind::Console, console},
              // Without the empty line the alias text starts with, which merging adds each time.
              std::pair{SavedFileKind::Alias, buffers.aliasText().substr(2)}}) {
            EXPECT_FALSE(holdsPlayerLines(block, kind));
            const std::string once = mergedFileText("bind k kick\r\n", block, kind);
            EXPECT_EQ(mergedFileText(once, block, kind), once);
        }
    }
}

TEST(MergedFile, HoldsPlayerLinesOnlyWhenALineIsNeitherEmptyNorTheProgramsOwn) {
    EXPECT_FALSE(holdsPlayerLines(kThreeDfxBlock + "\r\n  \r\n", SavedFileKind::ThreeDfx));
    EXPECT_TRUE(holdsPlayerLines(kThreeDfxBlock + "PATH C:\\DOS\r\n", SavedFileKind::ThreeDfx));
    EXPECT_FALSE(holdsPlayerLines("", SavedFileKind::Console));
    EXPECT_TRUE(holdsPlayerLines("SET Fov 90\r\nbind x +attack\r\n", SavedFileKind::Console));
    EXPECT_FALSE(holdsPlayerLines(std::string("PATH\0C", 6), SavedFileKind::ThreeDfx));
    // A command of the player's own after a setting is a line to keep.
    EXPECT_TRUE(holdsPlayerLines("set fov 100; exec mybinds.cfg\r\n", SavedFileKind::Console));
    EXPECT_TRUE(
        holdsPlayerLines("SET SST_GRXCLK=57 & CALL MYDRV.BAT\r\n", SavedFileKind::ThreeDfx));
    EXPECT_FALSE(holdsPlayerLines("set fov \"1;0\"\r\n", SavedFileKind::Console));
}

TEST(MergedFile, RefusesAFileThatIsNotText) {
    EXPECT_THROW(
        mergedFileText(std::string("PATH\0C\r\n", 8), kThreeDfxBlock, SavedFileKind::ThreeDfx),
        AppError);
    // One byte above the limit is enough for a refusal, though the content is plain letters.
    EXPECT_THROW(mergedFileText(std::string(kMaxSavedFileSize + 1, 'a'), kThreeDfxBlock,
                                SavedFileKind::ThreeDfx),
                 AppError);
}

} // namespace
} // namespace setwright
