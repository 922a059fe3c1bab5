// The outputs written for each engine, read against what that engine registers (a fixture per
// engine under engines/): no unknown command, no setting it lacks, no line it would discard or cut,
// every setting it ignores named on the block's last line; the start-up arguments as its command
// line takes them.
#include "generators/engine_profiles.h"
#include "generators/generators.h"
#include "model/app_error.h"
#include "model/ascii_text.h"
#include "model/option_values.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace setwright {
namespace {

using Lines = std::vector<std::string>;

// What one engine registers, as its fixture lists it.
struct EngineNames {
    // Stays false, so names compare exactly, when the fixture does not say otherwise.
    bool commandsIgnoreCase = false;
    std::set<std::string> settings; // registered, "unread" ones included
    std::set<std::string> unread;
    std::set<std::string> commands;

    // A scan instead of a set lookup, because the engine may ignore case. Names of settings are
    // compared exactly for every engine.
    bool isCommand(const std::string& word) const {
        return std::any_of(commands.begin(), commands.end(), [&](const std::string& c) {
            return commandsIgnoreCase ? sameAsciiNoCase(c, word) : c == word;
        });
    }
};

// Reads a fixture line by line: blank lines and lines starting with "#" are skipped, one of two
// marker lines sets the case rule, and any other line is a kind followed by a name.
EngineNames readFixture(GameEngine engine) {
    const std::string file =
        std::string(SETWRIGHT_ENGINE_FIXTURES) + "/" + std::string(gameEngineKey(engine)) + ".txt";
    std::ifstream in(file);
    // ASSERT macros work only in functions that return void, so a missing fixture marks the test
    // as failed and the reading goes on with empty sets.
    EXPECT_TRUE(in) << file;
    EngineNames names;
    std::string kind, name;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#')
            continue;
        if (line == "case-insensitive" || line == "case-sensitive") {
            names.commandsIgnoreCase = line == "case-insensitive";
            continue;
        }
        std::istringstream words(line);
        words >> kind >> name;
        if (kind == "command") {
            names.commands.insert(name);
        } else {
            // Every kind other than "command" counts as a registered setting. An "unread" one goes
            // into both sets, so a test for registration need not look at the second.
            names.settings.insert(name);
            if (kind == "unread")
                names.unread.insert(name);
        }
    }
    return names;
}

// Splits at blanks and pays no heed to quotes: alias "qw" "qw1;qw2;echo quick weapon" gives five
// words, the third being "qw1;qw2;echo with its opening quote still on. Callers strip the quotes
// themselves.
Lines words(const std::string& text) {
    std::istringstream in(text);
    Lines out;
    for (std::string word; in >> word;)
        out.push_back(word);
    return out;
}

// The commands of a console line as the engine's command buffer cuts it: at each ";" outside
// double quotes. Fails the test for a quote that does not close (the engine discards the line).
Lines commandsOfLine(const std::string& line) {
    // Starting with one empty command makes the count the number of cutting semicolons plus one,
    // so an empty line counts as 1.
    Lines commands(1);
    bool quoted = false;
    for (char c : line) {
        // The quote only flips the state and is then kept in the text: a;"b;c" gives a and "b;c",
        // quotes included.
        if (c == '"')
            quoted = !quoted;
        if (c == ';' && !quoted)
            commands.emplace_back();
        else
            commands.back().push_back(c);
    }
    EXPECT_FALSE(quoted) << "unclosed quote: " << line;
    return commands;
}

// Removes every double quote in the text, not just an outer pair.
std::string unquoted(std::string word) {
    word.erase(std::remove(word.begin(), word.end(), '"'), word.end());
    return word;
}

// The order is also the order of the columns in the README's table.
const std::vector<GameEngine> kEngines = {GameEngine::Id321, GameEngine::Yamagi, GameEngine::Q2pro};

// Fresh buffers on each call keep one engine's block out of the next. Without options the block
// shows the default values.
Lines consoleBlock(GameEngine engine, const OptionValues& options = {}) {
    OutputBuffers buffers;
    makeEngineConsoleBlock(options, buffers, engine);
    return buffers.console();
}

// The names listed on a last line "// not read by ...: a b c".
std::set<std::string> listedAsIgnored(const std::string& line) {
    // A missing colon fails the test but does not stop it. The position plus 1 then wraps to 0, so
    // the whole line is taken as names and substr does not throw.
    const std::size_t colon = line.find(':');
    EXPECT_NE(colon, std::string::npos) << line;
    const Lines names = words(line.substr(colon + 1));
    return {names.begin(), names.end()};
}

TEST(EngineConsoleBlock, NamesOnlySettingsTheEngineRegistersAndListsEveryOneItIgnores) {
    for (const GameEngine engine : kEngines) {
        SCOPED_TRACE(std::string(gameEngineCaption(engine)));
        const EngineNames names = readFixture(engine);
        const Lines block = consoleBlock(engine);
        ASSERT_FALSE(block.empty());
        EXPECT_EQ(block.back().rfind("// not read by " + std::string(gameEngineCaption(engine)), 0),
                  0U)
            << block.back();
        // The sets tie the block to its last line in both directions: what has no effect must be
        // listed, and what is listed must have no effect.
        const std::set<std::string> ignored = listedAsIgnored(block.back());
        std::set<std::string> written;
        // Counts lines, not names, so a setting written twice upsets the sum of 21 at the end.
        int takingEffect = 0;
        for (const std::string& line : block) {
            if (line.starts_with("//"))
                continue;
            // One command per line: a value with a bare semicolon would be cut in two by the
            // engine.
            ASSERT_EQ(commandsOfLine(line).size(), 1U) << line;
            const Lines w = words(line);
            ASSERT_FALSE(w.empty());
            EXPECT_TRUE(names.isCommand(w[0])) << line;
            // Other commands, such as the closing exec, only have to be known to the engine.
            if (w[0] != "set")
                continue;
            // The third word is the value; without it the line would set nothing.
            ASSERT_GE(w.size(), 3U) << line;
            EXPECT_TRUE(names.settings.contains(w[1])) << "not registered: " << line;
            written.insert(w[1]);
            if (names.unread.contains(w[1])) {
                EXPECT_TRUE(ignored.contains(w[1])) << "not listed as ignored: " << w[1];
            } else {
                ++takingEffect;
            }
        }
        // A setting of the game the block cannot write is listed under the game's name.
        for (const ConsoleSetting& setting : kConsoleSettings) {
            if (setting.gameName.empty())
                continue; // notarget: a command, not one of the 21 settings
            // A setting may stand under the game's own name or with gl1_ in place of its first
            // three characters, as gl_dynamic becomes gl1_dynamic. The cut needs a name of at
            // least three characters; fov leaves just gl1_, which matches no setting.
            const bool renamedOrSame =
                std::any_of(written.begin(), written.end(), [&](const std::string& name) {
                    return name == setting.gameName ||
                           name == "gl1_" + std::string(setting.gameName.substr(3));
                });
            if (!renamedOrSame) {
                EXPECT_TRUE(ignored.contains(std::string(setting.gameName))) << setting.gameName;
            }
        }
        // Nothing the engine reads is listed as ignored.
        for (const std::string& name : ignored)
            EXPECT_TRUE(!written.contains(name) || names.unread.contains(name)) << name;
        // Each of the 21 settings is either in effect or listed, never both and never neither: for
        // Q2PRO that is 14 and 7.
        EXPECT_EQ(takingEffect + static_cast<int>(ignored.size()), 21);
    }
}

TEST(EngineConsoleBlock, CountsWhatEachEngineTakes) {
    // With its OpenGL renderer id 3.21 takes 18 of the 21 settings; Yamagi Quake II's default
    // GL3 renderer 12; Q2PRO 14.
    EXPECT_EQ(21 - ignoredSettings(GameEngine::Id321).size(), 18U);
    // Nine of the 21 are ignored here. The difference is unsigned, so a list longer than 21 would
    // wrap to a huge number and fail as well.
    EXPECT_EQ(21 - ignoredSettings(GameEngine::Yamagi).size(), 12U);
    EXPECT_EQ(21 - ignoredSettings(GameEngine::Q2pro).size(), 14U);
    EXPECT_EQ(ignoredSettingsLine(GameEngine::Q2pro),
              "// not read by Q2PRO: gl_ztrick gl_skymip gl_flashblend gl_playermip "
              "gl_saturatelighting scr_showturtle sw_waterwarp");
}

TEST(EngineConsoleBlock, IdIsTheGameSpellingFollowedByWhatItIgnores) {
    OptionValues options;
    options.setText("ComboBox11", "110");
    OutputBuffers game;
    makeConsoleBlock(options, game, ConsoleSpelling::Game);
    const Lines block = consoleBlock(GameEngine::Id321, options);
    // Must come before std::equal, which is given no end for the block and reads as many lines
    // from it as the game's block has.
    ASSERT_GT(block.size(), game.console().size());
    EXPECT_TRUE(std::equal(game.console().begin(), game.console().end(), block.begin()));
    EXPECT_EQ(block.back(),
              "// not read by id 3.21 with its OpenGL renderer: gl_playermip scr_showturtle "
              "sw_waterwarp");
}

TEST(EngineConsoleBlock, YamagiWritesTheGl1NamesWithThePlayersValues) {
    // Both values differ from the defaults, 1 and 0, so a block that wrote defaults would not
    // pass.
    OptionValues options;
    options.setText("ComboBox32", "0");
    options.setText("ComboBox21", "2");
    const Lines block = consoleBlock(GameEngine::Yamagi, options);
    EXPECT_NE(std::find(block.begin(), block.end(), "set gl1_dynamic 0"), block.end());
    EXPECT_NE(std::find(block.begin(), block.end(), "set gl1_picmip 2"), block.end());
    EXPECT_EQ(std::find(block.begin(), block.end(), "set gl_skymip 0"), block.end());
}

// Ticks every alias block there is and returns the engine's alias text as lines without their line
// ends.
Lines aliasLines(GameEngine engine) {
    OptionValues options;
    for (const AliasBlock& block : aliasBlocks())
        options.setChecked(block.tickBox, true);
    OutputBuffers buffers;
    makeEngineAliasBlocks(options, buffers, engine);
    Lines lines;
    std::istringstream in(buffers.aliasText());
    for (std::string line; std::getline(in, line);) {
        // The text ends its lines with CR LF and getline removes only the LF.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

TEST(EngineAliasBlocks, EveryLineRunsWholeWithCommandsTheEngineKnows) {
    for (const GameEngine engine : kEngines) {
        SCOPED_TRACE(std::string(gameEngineCaption(engine)));
        const EngineNames names = readFixture(engine);
        const Lines lines = aliasLines(engine);
        // Aliases the blocks define, then every command they run.
        std::set<std::string> aliases;
        // Words are gathered first and judged after the last line, because a body may name an
        // alias that is defined further down.
        std::vector<std::string> ran; // first words of commands, alias bodies and bind targets
        for (const std::string& line : lines) {
            if (line.empty() || line.starts_with("//"))
                continue;
            const Lines commands = commandsOfLine(line);
            EXPECT_EQ(commands.size(), 1U) << "cut at a \";\" outside quotes: " << line;
            const Lines w = words(line);
            ran.push_back(w[0]);
            // An alias needs a name and a body to count as defined; anything shorter is only
            // checked for its first word.
            if (w[0] == "alias" && w.size() >= 3) {
                aliases.insert(unquoted(w[1]));
                // Finds where the body starts by searching behind the name. In alias "qw"
                // "qw1;qw2;echo quick weapon" the name stands at 6 and is 4 long, so the search
                // starts at 10 and finds the body at 11. Without its quotes the body is cut into
                // qw1, qw2 and echo quick weapon.
                const std::size_t bodyStart = line.find(w[2], line.find(w[1]) + w[1].size());
                for (const std::string& command : commandsOfLine(unquoted(line.substr(bodyStart))))
                    if (const Lines cw = words(command); !cw.empty()) {
                        ran.push_back(cw[0]);
                        // A bind inside a body brings in its target as well, since pressing the
                        // key runs it.
                        if (cw[0] == "bind" && cw.size() >= 3)
                            ran.push_back(unquoted(cw[2]));
                    }
            } else if (w[0] == "bind" && w.size() >= 3) {
                ran.push_back(unquoted(w[2]));
            }
        }
        // A setting's name alone is valid at the console too, so it passes like a command or an
        // alias. Aliases have to match exactly, even where the engine ignores case in commands.
        for (const std::string& word : ran)
            EXPECT_TRUE(names.isCommand(word) || names.settings.contains(word) ||
                        aliases.contains(word))
                << "unknown command: " << word;
    }
}

TEST(EngineAliasBlocks, AnEngineWithoutACommandGetsTheBlockWithoutItAndAComment) {
    const Lines yamagi = aliasLines(GameEngine::Yamagi);
    EXPECT_NE(std::find(yamagi.begin(), yamagi.end(), R"(alias "qw" "qw1;qw2;echo quick weapon")"),
              yamagi.end());
    const Lines q2pro = aliasLines(GameEngine::Q2pro);
    EXPECT_NE(std::find(q2pro.begin(), q2pro.end(),
                        "// no flashlight: Q2PRO has cl_testlights in its debug builds only"),
              q2pro.end());
    // Blocks every engine runs as the game spelling writes them are the same lines.
    EXPECT_EQ(aliasLines(GameEngine::Id321), [] {
        // Builds the game-spelling text with the same blocks ticked, so the comparison covers the
        // whole output line by line.
        OptionValues options;
        for (const AliasBlock& block : aliasBlocks())
            options.setChecked(block.tickBox, true);
        OutputBuffers buffers;
        makeAliasBlocks(options, buffers, ConsoleSpelling::Game);
        Lines lines;
        std::istringstream in(buffers.aliasText());
        for (std::string line; std::getline(in, line);)
            lines.push_back(line.substr(0, line.size() - 1));
        return lines;
    }());
}

// One engine with the folder state it meets and the exact arguments expected from it.
struct StartupCase {
    GameEngine engine;
    // Whether the folder named by cddir is reported as present; the game folder is reported as
    // present in every case.
    bool cdFolderExists;
    Lines listenServer;          // the engine's arguments of the listen-server shortcut
    std::string windowsHostName; // how the host name stands on the Windows command line
};

class EngineStartup : public ::testing::TestWithParam<StartupCase> {};

TEST_P(EngineStartup, EachPieceUnderTheEnginesNameAndValuesQuotedAsItTakesThem) {
    const StartupCase& c = GetParam();
    OptionValues options;
    options.setChecked("CheckBox5", true); // wave sound only
    options.setText("ComboBox34", "3");
    options.setText("ComboBox36", "1"); // a listen server
    options.setText("edit9", "My Q2 Server");
    // Records each folder the plan asks about, which shows below whether the engine had any looked
    // up.
    std::vector<std::string> asked;
    const auto plan = planEngineStartupShortcuts(options, c.engine, [&](std::string_view folder) {
        asked.emplace_back(folder);
        return folder == "c:\\quake2" || c.cdFolderExists;
    });
    // The second shortcut is indexed from here on, so a shorter plan has to stop the test.
    ASSERT_EQ(plan.size(), 2U);
    EXPECT_EQ(plan[1].kind, ShortcutKind::ListenServer);
    EXPECT_EQ(plan[1].engineArguments, c.listenServer);
    EXPECT_NE(plan[1].arguments.find("+set hostname " + c.windowsHostName), std::string::npos)
        << plan[1].arguments;
    const EngineNames names = readFixture(c.engine);
    // Only the word after +set is looked up; direct commands such as +dmflags and +gamemap are
    // passed over. The bound keeps the look-ahead inside the list.
    for (std::size_t i = 0; i + 1 < plan[1].engineArguments.size(); ++i)
        if (plan[1].engineArguments[i] == "+set") {
            EXPECT_TRUE(names.settings.contains(plan[1].engineArguments[i + 1]))
                << plan[1].engineArguments[i + 1];
        }
    // Only an engine that a missing folder stops has the folders looked up.
    EXPECT_EQ(asked.empty(), c.engine != GameEngine::Yamagi);
}

// The arguments the engines have in common, in the order expected. It ends on the name hostname
// with no value, because the value's quoting differs by engine and is appended by joined().
const Lines kTail = {
    "+set",       "deathmatch", "1",          "+set",      "cddir", "d:\\install\\data",
    "+set",       "basedir",    "c:\\quake2", "+dmflags",  "2059",  "+set",
    "maxclients", "12",         "+set",       "timelimit", "20",    "+set",
    "fraglimit",  "100",        "+gamemap",   "Base1",     "+set",  "hostname"};

// Puts the engine's own arguments first, then the common ones, then the value that the trailing
// hostname waits for.
Lines joined(Lines head, const Lines& tail, const std::string& hostName) {
    head.insert(head.end(), tail.begin(), tail.end());
    head.push_back(hostName);
    return head;
}

// Removes the +set before the name, the name and the value after it, as in +set cddir
// d:\install\data. The name must therefore stand in the middle of such a group; a name that is not
// there leaves the list as it was.
Lines without(Lines lines, const std::string& setting) {
    const auto at = std::find(lines.begin(), lines.end(), setting);
    if (at != lines.end())
        lines.erase(at - 1, at + 2);
    return lines;
}

// The id engine keeps cddir although the folder is missing, Yamagi Quake II runs with the folder
// both missing and present, and Q2PRO goes without cddir even when it exists. Where the host name
// carries quotes of its own, the Windows command line wraps it in a second pair and escapes the
// inner ones.
INSTANTIATE_TEST_SUITE_P(
    Engines, EngineStartup,
    ::testing::Values(
        StartupCase{GameEngine::Id321, false,
                    joined({"+set", "s_wavonly", "1", "+set", "vid_fullscreen", "0", "+set",
                            "gl_mode", "3"},
                           kTail, "\"My Q2 Server\""),
                    R"("\"My Q2 Server\"")"},
        // A cddir that does not exist stops Yamagi Quake II at start: it is left out.
        StartupCase{GameEngine::Yamagi, false,
                    without(joined({"+set", "vid_fullscreen", "0", "+set", "r_mode", "3"}, kTail,
                                   "\"My Q2 Server\""),
                            "cddir"),
                    R"("\"My Q2 Server\"")"},
        StartupCase{GameEngine::Yamagi, true,
                    joined({"+set", "vid_fullscreen", "0", "+set", "r_mode", "3"}, kTail,
                           "\"My Q2 Server\""),
                    R"("\"My Q2 Server\"")"},
        // Q2PRO takes the argument as it stands and refuses quotes in the host name.
        StartupCase{
            GameEngine::Q2pro, true,
            without(joined({"+set", "vid_fullscreen", "0"}, kTail, "My Q2 Server"), "cddir"),
            R"("My Q2 Server")"}));

// Nothing keeps a ";" in a raw argument from ending the command: Q2PRO refuses such a value,
// Yamagi Quake II gets it inside quotes of its own.
TEST(EngineStartupNames, AValueWithASemicolonIsQuotedOrRefused) {
    OptionValues options;
    options.setText("ComboBox36", "1");
    options.setText("edit9", "a;quit");
    // Every folder exists here, so only the host name can decide the outcome.
    const auto anyFolder = [](std::string_view) { return true; };
    EXPECT_EQ(planEngineStartupShortcuts(options, GameEngine::Yamagi, anyFolder)
                  .back()
                  .engineArguments.back(),
              "\"a;quit\"");
    EXPECT_THROW(planEngineStartupShortcuts(options, GameEngine::Q2pro, anyFolder), AppError);
}

// The program's own spelling is wavonly where the id engine gets s_wavonly. Only the start of the
// arguments is compared. With no listen server chosen the plan has a single shortcut.
TEST(EngineStartupNames, TheProgramsOwnPlanIsUnchanged) {
    OptionValues options;
    options.setChecked("CheckBox5", true);
    const auto plan = planStartupShortcuts(options);
    ASSERT_EQ(plan.size(), 1U);
    EXPECT_EQ(plan[0].arguments.rfind("+set wavonly 1 +set vid_fullscreen 0", 0), 0U);
}

// The README's table of the settings per engine is the table the program writes from.
std::string readmeCell(const ConsoleSetting& row, const EngineSetting& setting) {
    // The engine's name is shown only where it differs from the game's, so gl1_dynamic in effect
    // reads "`gl1_dynamic`: takes effect" in the row of gl_dynamic.
    const std::string renamed = setting.name.empty() || setting.name == row.gameName
                                    ? std::string()
                                    : "`" + std::string(setting.name) + "`: ";
    switch (setting.reach) {
    case SettingReach::TakesEffect:
        return renamed + "takes effect";
    case SettingReach::NeverRead:
        return renamed + "ignored (never read)";
    case SettingReach::OtherRenderer:
        return renamed + "only with the " + std::string(setting.renderer) + " renderer";
    // A setting the engine lacks has no name to show, so the prefix is left out.
    case SettingReach::Absent:
        return "ignored (not there)";
    case SettingReach::NotASetting:
        break;
    }
    return {};
}

TEST(EngineProfilesReadme, TheTableOfSettingsPerEngineIsTheProgramsOwn) {
    std::string table = "| Setting |";
    for (const GameEngine engine : kEngines)
        table += " " + std::string(gameEngineCaption(engine)) + " |";
    // Four columns, one for the setting and one for each of the three engines; a change to
    // kEngines has to be matched here.
    table += "\n|---|---|---|---|\n";
    // The same index picks the setting and the engine's entry for it, so both tables must keep one
    // order.
    for (std::size_t i = 0; i < kConsoleSettings.size(); ++i) {
        // The notarget row has no game name and gets no row in the README.
        if (kConsoleSettings[i].gameName.empty())
            continue;
        table += "| " + std::string(kConsoleSettings[i].gameName) + " |";
        for (const GameEngine engine : kEngines)
            table +=
                " " + readmeCell(kConsoleSettings[i], engineProfile(engine).settings[i]) + " |";
        table += '\n';
    }
    // Read as binary so that line ends are compared as they stand; the table is built with bare
    // line feeds.
    std::ifstream in(SETWRIGHT_README, std::ios::binary);
    const std::string readme{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // The table has to appear in one piece, byte for byte. On failure the message prints the text
    // that the README should contain.
    EXPECT_NE(readme.find(table), std::string::npos) << "README.md should hold:\n" << table;
}

} // namespace
} // namespace setwright
