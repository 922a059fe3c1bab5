/*
 * Checks how option values become startup shortcuts: the numeric flag value, the kinds of shortcut
 * planned and the exact text of their arguments, down to the blanks. Tables of cases compare whole
 * lines for chosen options, and refusal cases expect an AppError that names the field. A value can
 * pass through two layers of quoting, one for the engine's console and one for the Windows command
 * line. Small parsers written here play both readers and take the layers off again, so the tests
 * can tell whether a value comes back whole or splits into further arguments or commands.
 */
#include "generators/generators.h"
#include "generators/startup_arguments.h"
#include "model/app_error.h"
#include "model/option_values.h"
#include "tests/support/shown_text.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace setwright {
namespace {

// Pairs a text for ComboBox20 and a list of boxes to tick with the number deathmatchFlags must
// return. Boxes not listed keep the state they have in a newly built OptionValues.
struct FlagsCase {
    const char* teamPlay;
    std::vector<const char*> ticked;
    std::int32_t expected;
};

// GoogleTest finds this overload through the namespace of FlagsCase and prints a failing case with
// it; without it the struct would be shown as raw bytes.
void PrintTo(const FlagsCase& c, std::ostream* out) {
    *out << test::shownText(c.teamPlay);
    for (const char* box : c.ticked)
        *out << " " << box;
    *out << " gives " << c.expected;
}

class DeathmatchFlags : public ::testing::TestWithParam<FlagsCase> {};

// The text picks the starting value, and the ticked boxes then set or clear bits in it. "By model"
// starts at 2187, CheckBox7 adds 4 and CheckBox10 takes away 1, which gives 2190.
TEST_P(DeathmatchFlags, StartFromTeamPlayAndApplyEachTickedBox) {
    OptionValues options;
    options.setText("ComboBox20", GetParam().teamPlay);
    for (const char* box : GetParam().ticked) {
        options.setChecked(box, true);
    }
    EXPECT_EQ(deathmatchFlags(options), GetParam().expected);
}

// The single-box cases show what a box does to the 2059 (2048 + 8 + 2 + 1) of "Disabled":
// CheckBox6, 9, 10 and 11 clear 8, 2, 1 and 2048, while the other boxes tried there add one bit.
// "By skin" with all eleven boxes keeps only its own 64 and adds 4 + 16 + 512 + 32 + 1024 + 4096 +
// 8192, which makes 13940. The text has to match exactly: a small first letter or a trailing blank
// starts from 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, DeathmatchFlags,
    ::testing::Values(
        FlagsCase{"Disabled", {}, 2059}, FlagsCase{"By skin", {}, 2123},
        FlagsCase{"By model", {}, 2187}, FlagsCase{"disabled", {}, 0}, FlagsCase{"", {}, 0},
        FlagsCase{"Disabled ", {}, 0}, FlagsCase{"Disabled", {"CheckBox6"}, 2051},
        FlagsCase{"Disabled", {"CheckBox7"}, 2063}, FlagsCase{"Disabled", {"CheckBox8"}, 2075},
        FlagsCase{"Disabled", {"CheckBox9"}, 2057}, FlagsCase{"Disabled", {"CheckBox10"}, 2058},
        FlagsCase{"Disabled", {"CheckBox11"}, 11}, FlagsCase{"Disabled", {"CheckBox12"}, 2571},
        FlagsCase{"Disabled", {"CheckBox13"}, 2091}, FlagsCase{"Disabled", {"CheckBox14"}, 3083},
        FlagsCase{"Disabled", {"CheckBox16"}, 6155}, FlagsCase{"Disabled", {"CheckBox17"}, 10251},
        FlagsCase{"Disabled", {"CheckBox6", "CheckBox9", "CheckBox10", "CheckBox11"}, 0},
        FlagsCase{"By model", {"CheckBox7", "CheckBox10"}, 2190},
        // Clearing a bit that is not set changes nothing: the value is never negative.
        FlagsCase{"", {"CheckBox6"}, 0},
        FlagsCase{"", {"CheckBox6", "CheckBox9", "CheckBox10", "CheckBox11"}, 0},
        FlagsCase{"", {"CheckBox11", "CheckBox7"}, 4},
        FlagsCase{"By model", {"CheckBox6", "CheckBox9", "CheckBox10", "CheckBox11"}, 128},
        FlagsCase{"By skin",
                  {"CheckBox6", "CheckBox7", "CheckBox8", "CheckBox9", "CheckBox10", "CheckBox11",
                   "CheckBox12", "CheckBox13", "CheckBox14", "CheckBox16", "CheckBox17"},
                  13940},
        // Tick boxes of other pages play no part.
        FlagsCase{"Disabled",
                  {"CheckBox1", "CheckBox2", "CheckBox3", "CheckBox4", "CheckBox5", "CheckBox15",
                   "CheckBox18", "CheckBox19", "CheckBox20", "RadioButton2"},
                  2059}));

// The line planned for untouched options. Its blanks are part of the expected result: the three
// before cddir are one separator plus one each for the dedicated and deathmatch parts that are not
// written.
const std::string kDefaultShort = " +set vid_fullscreen 0  +set gl_mode 3   +set cddir "
                                  "d:\\install\\data +set basedir c:\\quake2 ";

// The setUp function changes a fresh OptionValues, so a case states only what differs from the
// defaults. The order of the expected shortcuts matters, since they are compared by index.
struct PlanCase {
    const char* name;
    std::function<void(OptionValues&)> setUp;
    std::vector<PlannedShortcut> expected;
};

// Prints the case name in failure messages, because a std::function has no readable form of its
// own.
std::ostream& operator<<(std::ostream& os, const PlanCase& c) {
    return os << c.name;
}

// The tests declared with plain TEST under this same name do not use the fixture. They run as the
// suite StartupPlan, the table as Cases/StartupPlan, which matters when filtering.
class StartupPlan : public ::testing::TestWithParam<PlanCase> {};

TEST_P(StartupPlan, ComposesTheShortcutsAndTheirArguments) {
    OptionValues options;
    GetParam().setUp(options);
    const std::vector<PlannedShortcut> plan = planStartupShortcuts(options);
    // A wrong count has to stop the test here, or the loop would read past the end of the shorter
    // vector.
    ASSERT_EQ(plan.size(), GetParam().expected.size());
    for (std::size_t i = 0; i < plan.size(); ++i) {
        EXPECT_EQ(plan[i].kind, GetParam().expected[i].kind) << i;
        EXPECT_EQ(plan[i].arguments, GetParam().expected[i].arguments) << i;
    }
}

using enum ShortcutKind;

// The cases fix which shortcuts appear. ComboBox35 at "1" gives a dedicated server in place of the
// plain start; ComboBox36 at "1" adds a listen server after whichever of the two comes first. Only
// the server lines go on with dmflags and the parts behind it, while the deathmatch part also goes
// into the plain start.
INSTANTIATE_TEST_SUITE_P(
    Cases, StartupPlan,
    ::testing::Values(
        PlanCase{"Defaults", [](OptionValues&) {}, {{PlainStart, kDefaultShort}}},
        // Flags of 0 are the game's normal rules: the plain start is still written.
        PlanCase{
            "ZeroFlagsPlainStart",
            [](OptionValues& o) {
                // With the default team play the flags start at 2059, and these four boxes clear
                // 8, 2, 1 and 2048, leaving exactly 0.
                for (const char* box : {"CheckBox6", "CheckBox9", "CheckBox10", "CheckBox11"}) {
                    o.setChecked(box, true);
                }
            },
            {{PlainStart, kDefaultShort}}},
        PlanCase{
            "ZeroFlagsDedicatedServer",
            [](OptionValues& o) {
                for (const char* box : {"CheckBox6", "CheckBox9", "CheckBox10", "CheckBox11"}) {
                    o.setChecked(box, true);
                }
                // A value of 0 must still be written as "+dmflags 0" in the server line, not
                // treated as nothing to write.
                o.setText("ComboBox35", "1");
            },
            {{DedicatedServer,
              " +set vid_fullscreen 0  +set gl_mode 3 +set dedicated 1  +set cddir "
              "d:\\install\\data +set basedir c:\\quake2 +dmflags 0 +set maxclients 12 "
              "+set timelimit 20 +set fraglimit 100 +gamemap Base1 +set hostname Hostname"}}},
        PlanCase{"NoTeamPlayListenServer",
                 [](OptionValues& o) {
                     // An empty text starts the flags at 0, and CheckBox6 then clears a bit that
                     // is not there. Both shortcuts must come out all the same.
                     o.setText("ComboBox20", "");
                     o.setChecked("CheckBox6", true);
                     o.setText("ComboBox36", "1");
                 },
                 {{PlainStart, " +set vid_fullscreen 0  +set gl_mode 3  +set deathmatch 1 +set "
                               "cddir d:\\install\\data +set basedir c:\\quake2 "},
                  {ListenServer,
                   " +set vid_fullscreen 0  +set gl_mode 3  +set deathmatch 1 +set cddir "
                   "d:\\install\\data +set basedir c:\\quake2 +dmflags 0 +set maxclients 12 +set "
                   "timelimit 20 +set fraglimit 100 +gamemap Base1 +set hostname Hostname"}}},
        PlanCase{"NoTeamPlayPlainStart",
                 [](OptionValues& o) {
                     o.setText("ComboBox20", "");
                     o.setChecked("CheckBox6", true);
                 },
                 {{PlainStart, kDefaultShort}}},
        PlanCase{"SoftwareModeAndGlMode",
                 [](OptionValues& o) {
                     // The number in ComboBox33 is not copied: "1" here and "0 " in the next case
                     // both give sw_mode 0. ComboBox34 does show up as gl_mode 2.
                     o.setText("ComboBox33", "1");
                     o.setText("ComboBox34", "2");
                 },
                 {{PlainStart, " +set vid_fullscreen 0 +set sw_mode 0 +set gl_mode 2   +set "
                               "cddir d:\\install\\data +set basedir c:\\quake2 "}}},
        PlanCase{"SoftwareModeByTextOrder",
                 [](OptionValues& o) {
                     // With sw_mode written and gl_mode, dedicated and deathmatch left out, four
                     // blanks stand before cddir: one separator and three for the missing parts.
                     o.setText("ComboBox33", "0 "); // sorts after "0"
                     o.setText("ComboBox34", "3 "); // not exactly "3"
                 },
                 {{PlainStart, " +set vid_fullscreen 0 +set sw_mode 0    +set cddir "
                               "d:\\install\\data +set basedir c:\\quake2 "}}},
        PlanCase{"NoSoftwareModeForTextsBeforeZero",
                 [](OptionValues& o) {
                     // A blank (0x20) sorts before "0" (0x30), so " 1" counts as less than "0" and
                     // writes no sw_mode. With all four middle parts missing, five blanks stand
                     // before cddir.
                     o.setText("ComboBox33", " 1");
                     o.setText("ComboBox34", "");
                 },
                 {{PlainStart, " +set vid_fullscreen 0     +set cddir d:\\install\\data +set "
                               "basedir c:\\quake2 "}}},
        PlanCase{"DedicatedAndDeathmatch",
                 [](OptionValues& o) {
                     o.setText("ComboBox35", "1");
                     o.setText("ComboBox36", "1");
                 },
                 {{DedicatedServer,
                   " +set vid_fullscreen 0  +set gl_mode 3 +set dedicated 1 +set deathmatch 1 "
                   "+set cddir d:\\install\\data +set basedir c:\\quake2 +dmflags 2059 +set "
                   "maxclients 12 +set timelimit 20 +set fraglimit 100 +gamemap Base1 +set "
                   "hostname Hostname"},
                  // A listen server is no dedicated one: its blank run stays.
                  {ListenServer,
                   " +set vid_fullscreen 0  +set gl_mode 3  +set deathmatch 1 "
                   "+set cddir d:\\install\\data +set basedir c:\\quake2 +dmflags 2059 +set "
                   "maxclients 12 +set timelimit 20 +set fraglimit 100 +gamemap Base1 +set "
                   "hostname Hostname"}}},
        PlanCase{"DedicatedOnly",
                 [](OptionValues& o) { o.setText("ComboBox35", "1"); },
                 {{DedicatedServer,
                   " +set vid_fullscreen 0  +set gl_mode 3 +set dedicated 1  +set cddir "
                   "d:\\install\\data +set basedir c:\\quake2 +dmflags 2059 +set maxclients 12 "
                   "+set timelimit 20 +set fraglimit 100 +gamemap Base1 +set hostname Hostname"}}},
        PlanCase{"DeathmatchOnly",
                 [](OptionValues& o) {
                     o.setText("ComboBox36", "1");
                     o.setText("ComboBox20", "By model");
                     o.setChecked("CheckBox7", true);
                     o.setChecked("CheckBox10", true);
                 },
                 {{PlainStart, " +set vid_fullscreen 0  +set gl_mode 3  +set deathmatch 1 +set "
                               "cddir d:\\install\\data +set basedir c:\\quake2 "},
                  {ListenServer,
                   " +set vid_fullscreen 0  +set gl_mode 3  +set deathmatch 1 +set cddir "
                   "d:\\install\\data +set basedir c:\\quake2 +dmflags 2190 +set maxclients 12 "
                   "+set timelimit 20 +set fraglimit 100 +gamemap Base1 +set hostname Hostname"}}},
        PlanCase{"FlagsOnlyExactlyOne",
                 [](OptionValues& o) {
                     // The blank around the 1 keeps both texts from matching, so neither a server
                     // shortcut nor a deathmatch part appears. The two ticked boxes bring in
                     // wavonly and fullscreen, and with wavonly written the line no longer starts
                     // with a blank.
                     o.setText("ComboBox35", " 1");
                     o.setText("ComboBox36", "1 ");
                     o.setChecked("CheckBox5", true);
                     o.setChecked("CheckBox4", true);
                 },
                 {{PlainStart, "+set wavonly 1 +set vid_fullscreen 1  +set gl_mode 3   +set "
                               "cddir d:\\install\\data +set basedir c:\\quake2 "}}},
        PlanCase{"TextsGoInUnchanged",
                 [](OptionValues& o) {
                     // Empty texts keep their "+set NAME " and leave nothing behind it, which is
                     // where the double blanks after cddir and maxclients come from. A dash inside
                     // a map name such as q2dm1-x is accepted, and a final backslash needs no
                     // doubling while the value goes unquoted.
                     o.setText("ComboBox36", "1");
                     o.setText("Edit4", "");
                     o.setText("Edit5", "e:\\Q2\\");
                     o.setText("Edit6", "");
                     o.setText("Edit7", "0");
                     o.setText("Edit8", "\xE9");
                     o.setText("gamemap", "q2dm1-x");
                     o.setText("edit9", "");
                 },
                 {{PlainStart, " +set vid_fullscreen 0  +set gl_mode 3  +set deathmatch 1 +set "
                               "cddir  +set basedir e:\\Q2\\ "},
                  {ListenServer,
                   " +set vid_fullscreen 0  +set gl_mode 3  +set deathmatch 1 +set cddir  +set "
                   "basedir e:\\Q2\\ +dmflags 2059 +set maxclients  +set "
                   "timelimit 0 +set fraglimit \xE9 +gamemap q2dm1-x +set hostname "}}},
        // A value with a blank is one argument carrying its own quotes.
        PlanCase{"ValuesWithBlanks",
                 [](OptionValues& o) {
                     // The final backslash of Edit4 shows both layers. The engine is to get the
                     // value in its own quotes, so a backslash stands right before a quote. For
                     // Windows that backslash is doubled and the quote gets one more, giving three
                     // backslashes before the inner quote and then the outer closing quote.
                     o.setText("ComboBox35", "1");
                     o.setText("Edit4", "e:\\Quake 2\\");
                     o.setText("Edit5", "c:\\Quake 2");
                     o.setText("gamemap", "my map");
                     o.setText("edit9", "My Q2 Server");
                 },
                 {{DedicatedServer,
                   " +set vid_fullscreen 0  +set gl_mode 3 +set dedicated 1  +set cddir "
                   "\"\\\"e:\\Quake 2\\\\\\\"\" +set basedir \"\\\"c:\\Quake 2\\\"\" +dmflags 2059 "
                   "+set maxclients 12 +set timelimit 20 +set fraglimit 100 +gamemap "
                   "\"\\\"my map\\\"\" +set hostname \"\\\"My Q2 Server\\\"\""}}}));

// Turns a plan into pairs that GoogleTest can compare and print in one expectation, so a mismatch
// shows the whole plan.
std::vector<std::pair<ShortcutKind, std::string>>
kindsAndLines(const std::vector<PlannedShortcut>& plan) {
    std::vector<std::pair<ShortcutKind, std::string>> out;
    for (const PlannedShortcut& entry : plan) {
        out.emplace_back(entry.kind, entry.arguments);
    }
    return out;
}

// Each part left out of the plain start leaves its blank: between the parts that are written,
// the runs of blanks count the parts that are not.
TEST(StartupPlan, DefaultShortArgumentsKeepTheBlanksOfThePartsLeftOut) {
    const std::vector<PlannedShortcut> plan = planStartupShortcuts(OptionValues{});
    ASSERT_EQ(plan.size(), 1u);
    const std::string& line = plan[0].arguments;
    std::vector<std::string> parts;
    std::vector<std::size_t> blanks;
    // Each turn records the run of blanks before a part and then the part itself. The run that
    // ends the line has no part after it, so it is recorded and the loop stops.
    for (std::size_t at = 0; at < line.size();) {
        const std::size_t word = line.find_first_not_of(' ', at);
        blanks.push_back((word == std::string::npos ? line.size() : word) - at);
        if (word == std::string::npos)
            break;
        // The search for " +" hits the last blank before the next part, and walking back from
        // there skips the rest of the run. For the last part the search gives npos, so the walk
        // starts at the end of the line and drops the final blank.
        const std::size_t end = line.find_last_not_of(' ', line.find(" +", word)) + 1;
        parts.push_back(line.substr(word, end - word));
        at = end;
    }
    // Left out: wavonly before the first part, sw_mode after it, dedicated and deathmatch after
    // gl_mode; the line ends in a blank.
    EXPECT_EQ(parts, (std::vector<std::string>{"+set vid_fullscreen 0", "+set gl_mode 3",
                                               "+set cddir d:\\install\\data",
                                               "+set basedir c:\\quake2"}));
    EXPECT_EQ(blanks, (std::vector<std::size_t>{1, 2, 3, 1, 1}));
}

// Both server kinds are switched on and the optional parts are all written, so the expected
// dedicated line has single blanks throughout and none at either end.
TEST(StartupPlan, TheLongestOrdinaryFullArgumentStringHas259Characters) {
    OptionValues options;
    options.setChecked("CheckBox5", true);
    options.setChecked("CheckBox4", true);
    options.setText("ComboBox33", "1");
    options.setText("ComboBox35", "1");
    options.setText("ComboBox36", "1");
    const std::string expected =
        "+set wavonly 1 +set vid_fullscreen 1 +set sw_mode 0 +set gl_mode 3 +set dedicated 1 "
        "+set deathmatch 1 +set cddir d:\\install\\data +set basedir c:\\quake2 +dmflags 2059 "
        "+set maxclients 12 +set timelimit 20 +set fraglimit 100 +gamemap Base1 +set hostname "
        "Hostname";
    std::string listen = expected;
    // Takes out the 16 characters of the part but leaves the blanks on both sides of it, which is
    // the double blank a listen server's line has there.
    listen.erase(listen.find("+set dedicated 1"), 16);
    const std::vector<PlannedShortcut> plan = planStartupShortcuts(options);
    EXPECT_EQ(kindsAndLines(plan), (std::vector<std::pair<ShortcutKind, std::string>>{
                                       {DedicatedServer, expected}, {ListenServer, listen}}));
    // The comparison above does not stop the test when it fails, so this guards the access to the
    // first entry.
    ASSERT_FALSE(plan.empty());
    EXPECT_EQ(plan[0].arguments.size(), 259u);
}

// The command-line rules of Windows (CommandLineToArgvW, the C runtime): blanks and tabs part
// arguments outside quotes; 2n backslashes before a quote give n and the quote toggles quoting;
// 2n+1 give n and a literal quote; other backslashes are literal.
std::vector<std::string> windowsArgv(std::string_view line) {
    std::vector<std::string> argv;
    std::string current;
    // Tells an empty argument from no argument at all: a bare pair of quotes leaves the text empty
    // but still counts.
    bool inArgument = false;
    bool quoted = false;
    for (std::size_t i = 0; i < line.size();) {
        const char c = line[i];
        // A run of blanks adds nothing after its first one, so the blanks kept for parts left out
        // do not turn into empty arguments.
        if (!quoted && (c == ' ' || c == '\t')) {
            if (inArgument) {
                argv.push_back(current);
            }
            current.clear();
            inArgument = false;
            ++i;
            continue;
        }
        inArgument = true;
        if (c == '\\') {
            std::size_t n = 0;
            while (i < line.size() && line[i] == '\\') {
                ++n;
                ++i;
            }
            // The whole run has been counted before its meaning is settled by what follows. Three
            // backslashes and a quote give one backslash and a literal quote. With an even count
            // the quote is not consumed here, so the next turn sees it and toggles quoting.
            if (i < line.size() && line[i] == '"') {
                current.append(n / 2, '\\');
                if (n % 2 == 1) {
                    current.push_back('"');
                    ++i;
                }
            } else {
                current.append(n, '\\');
            }
            continue;
        }
        if (c == '"') {
            quoted = !quoted;
        } else {
            current.push_back(c);
        }
        ++i;
    }
    // The last argument has no blank behind it to push it out; a line that ends in blanks has
    // nothing left to add.
    if (inArgument) {
        argv.push_back(current);
    }
    return argv;
}

// What the engine makes of "set NAME VALUE" read as a console line: a quoted text runs to the
// next quote, a word to the next blank.
std::string consoleValue(std::string_view argument) {
    // Backslashes have no special meaning to this reader, so a quoted folder ending in a backslash
    // still closes at the quote behind it. That is why the value itself cannot hold a quote.
    if (!argument.empty() && argument.front() == '"') {
        // The position of the closing quote less one is the length of the text: for "My Q2 Server"
        // the quote is at 13 and the text has 12 characters.
        return std::string(argument.substr(1, argument.find('"', 1) - 1));
    }
    return std::string(argument.substr(0, argument.find_first_of(" \t")));
}

// The commands an engine's command buffer makes of a console line: a ";" or a line break ends a
// command unless it stands inside double quotes.
std::vector<std::string> bufferCommands(std::string_view line) {
    // Starts with one empty command, so the last element can always be appended to and a line
    // without a separator counts as one command.
    std::vector<std::string> commands(1);
    bool quoted = false;
    for (char c : line) {
        if (c == '"')
            quoted = !quoted;
        // The quote state is updated before this test, so a ";" right after an opening quote is
        // kept and one right after a closing quote splits.
        if (!quoted && (c == ';' || c == '\n')) {
            commands.emplace_back();
            continue;
        }
        commands.back().push_back(c);
    }
    return commands;
}

TEST(StartupArguments, ValuesWithBlanksOrSemicolonsComeBackWholeThroughTheWindowsRules) {
    // The values put blanks at either end, backslashes where a closing quote would follow, and
    // semicolons with and without blanks, next to plain values that need no quotes.
    for (const std::string value :
         {"My Q2 Server", "c:\\Quake 2", "c:\\Quake 2\\", "c:\\Quake 2\\\\", "\\\\server\\q 2",
          " lead", "trail ", "\xE9t\xE9 2", "Base1", "d:\\install\\data", "x;set pwned yes",
          "base1;quit", "20;quit", "c:\\g;quit", ";", "a;b c;"}) {
        const std::string argument = engineValueArgument("edit9", "hostname", value);
        // The command added behind the value catches a quote left open or a backslash that takes
        // the closing quote with it: the value would then swallow "+set x 1" and the count would
        // fall below six.
        const std::vector<std::string> argv =
            windowsArgv("+set hostname " + windowsCommandLineArgument(argument) + " +set x 1");
        ASSERT_EQ(argv.size(), 6u) << value;
        // Takes the layers off in the reverse order of writing: first the Windows quoting has to
        // give the engine's argument, then the console reading has to give the value.
        EXPECT_EQ(argv[2], argument) << value;
        EXPECT_EQ(consoleValue(argv[2]), value) << value;
        // The engine rebuilds one console line of the command; the value stays inside it.
        EXPECT_EQ(bufferCommands("set hostname " + argv[2]).size(), 1u) << value;
    }
}

TEST(StartupArguments, ValuesWithoutBlanksAreWrittenUnchanged) {
    // The empty value stays empty and gets no pair of quotes, and a final backslash is not
    // doubled, since no quote follows it.
    for (const std::string value : {"Hostname", "d:\\install\\data", "c:\\quake2\\", "", "\xE9"}) {
        EXPECT_EQ(windowsCommandLineArgument(engineValueArgument("Edit4", "cddir", value)), value);
    }
    EXPECT_EQ(windowsCommandLineArgument(engineValueArgument("edit9", "hostname", "My Q2 Server")),
              "\"\\\"My Q2 Server\\\"\"");
}

// The plan carries the same arguments twice, as one Windows line and as a list. Splitting the line
// has to give exactly the list, or the two forms would start the game differently.
TEST(StartupPlan, EngineArgumentsAreTheWindowsLineReadBack) {
    OptionValues options;
    options.setText("ComboBox35", "1");
    options.setText("ComboBox36", "1");
    options.setText("Edit5", "c:\\Quake 2\\");
    options.setText("edit9", "My Q2 Server");
    options.setText("gamemap", "q2dm1");
    const std::vector<PlannedShortcut> plan = planStartupShortcuts(options);
    ASSERT_EQ(plan.size(), 2u);
    for (const PlannedShortcut& entry : plan) {
        EXPECT_EQ(windowsArgv(entry.arguments), entry.engineArguments);
    }
    // The second entry is the listen server, so there is no dedicated part. The folder and the
    // host name hold blanks and keep the engine's quotes even in the list, where the Windows layer
    // is already gone.
    EXPECT_EQ(plan[1].engineArguments, (std::vector<std::string>{"+set",
                                                                 "vid_fullscreen",
                                                                 "0",
                                                                 "+set",
                                                                 "gl_mode",
                                                                 "3",
                                                                 "+set",
                                                                 "deathmatch",
                                                                 "1",
                                                                 "+set",
                                                                 "cddir",
                                                                 "d:\\install\\data",
                                                                 "+set",
                                                                 "basedir",
                                                                 "\"c:\\Quake 2\\\"",
                                                                 "+dmflags",
                                                                 "2059",
                                                                 "+set",
                                                                 "maxclients",
                                                                 "12",
                                                                 "+set",
                                                                 "timelimit",
                                                                 "20",
                                                                 "+set",
                                                                 "fraglimit",
                                                                 "100",
                                                                 "+gamemap",
                                                                 "q2dm1",
                                                                 "+set",
                                                                 "hostname",
                                                                 "\"My Q2 Server\""}));
}

// The caption and the field name are both looked for in the message, so they have to match the
// wording the planner uses for that field.
struct RefusalCase {
    const char* name;
    const char* field;
    const char* caption;
    const char* value;
    bool server; // the field goes only into the server shortcuts
};

std::ostream& operator<<(std::ostream& os, const RefusalCase& c) {
    return os << c.name;
}

class RefusedValues : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(RefusedValues, AreRefusedWithAMessageNamingTheField) {
    OptionValues options;
    // Asks for a listen server, whose line takes in the server fields as well as the two folders,
    // so each refused value is reached.
    options.setText("ComboBox36", "1");
    options.setText(GetParam().field, GetParam().value);
    // The message has to be examined, so the exception is caught by hand. A plan that comes back
    // without throwing lands on ADD_FAILURE.
    try {
        planStartupShortcuts(options);
        ADD_FAILURE() << GetParam().field << " " << GetParam().value;
    } catch (const AppError& error) {
        EXPECT_NE(
            std::string(error.what())
                .find(std::string("The field \"") + GetParam().caption + "\" (" + GetParam().field),
            std::string::npos)
            << error.what();
    }
    // A plain start carries no server value, so only its own fields can stop it.
    options.setText("ComboBox36", "0");
    // The folders go into the plain start too, so a bad one still throws after the server is
    // switched off. A bad server value is then no longer used, and the single plain start is
    // planned.
    if (GetParam().server) {
        EXPECT_EQ(planStartupShortcuts(options).size(), 1u);
    } else {
        EXPECT_THROW(planStartupShortcuts(options), AppError);
    }
}

// A quote is refused because the console reader ends a quoted text at the next one: My "Q2" Server
// would be cut to "My ". For the map, a "+" is refused inside a word, but a dash only at the start
// or after a blank, so q2dm1-x and my map stay valid.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedValues,
    ::testing::Values(
        RefusalCase{"QuotedHostName", "edit9", "Hostname", "My \"Q2\" Server", true},
        RefusalCase{"HostNameEndingInAQuote", "edit9", "Hostname", "Q2\"", true},
        RefusalCase{"QuoteInGameFolder", "Edit5", "Set game directory", "c:\\\"q2\"", false},
        RefusalCase{"QuoteInCdFolder", "Edit4", "Set Cd directory", "d:\\\"", false},
        RefusalCase{"QuoteInMaxClients", "Edit6", "Max clients", "1\"2", true},
        RefusalCase{"PlusInMap", "gamemap", "Set game map", "q2dm1+quit", true},
        RefusalCase{"DashAfterBlankInMap", "gamemap", "Set game map", "q2dm1 -x", true},
        RefusalCase{"DashFirstInMap", "gamemap", "Set game map", "-x", true},
        RefusalCase{"QuoteInMap", "gamemap", "Set game map", "my\"map", true},
        // A line break ends a console line even inside quotes; so does every control byte.
        RefusalCase{"LineFeedInHostName", "edit9", "Hostname", "x\nset pwned yes", true},
        RefusalCase{"CarriageReturnInHostName", "edit9", "Hostname", "x\rset pwned yes", true},
        RefusalCase{"TabInHostName", "edit9", "Hostname", "tab\there", true},
        RefusalCase{"LineBreakInMap", "gamemap", "Set game map", "base1\r\nquit", true},
        RefusalCase{"LineFeedInTimeLimit", "Edit7", "Time limit", "20\nquit", true},
        RefusalCase{"EscapeInFragLimit", "Edit8", "Frag limit", "100\x1B", true},
        RefusalCase{"DeleteInGameFolder", "Edit5", "Set game directory", "c:\\q2\x7F", false},
        RefusalCase{"LineFeedInCdFolder", "Edit4", "Set Cd directory", "d:\\\nquit", false}),
    [](const ::testing::TestParamInfo<RefusalCase>& param) {
        // Puts the case name into the test name in place of an index. GoogleTest requires such
        // names to be unique and free of blanks and punctuation.
        return std::string(param.param.name);
    });

// A ";" ends a command on the engine's console line: a value holding one goes in quotes of its
// own, as one with a blank, in every shortcut that carries it; values without either keep their
// bytes.
TEST(StartupPlan, AValueWithASemicolonReachesTheGameAsOneQuotedValue) {
    OptionValues options;
    options.setText("ComboBox35", "1");
    options.setText("edit9", "x;set pwned yes");
    options.setText("gamemap", "base1;quit");
    options.setText("Edit7", "20;quit");
    options.setText("Edit5", "c:\\g;quit");
    const std::vector<PlannedShortcut> plan = planStartupShortcuts(options);
    ASSERT_EQ(plan.size(), 1u);
    // Values without a blank only get their inner quotes escaped. In the host name each blank
    // stands in its own pair of quotes instead of one pair around the whole: reading it back, the
    // escaped quote is literal, the quotes around each blank vanish, and "x;set pwned yes" comes
    // out as one argument.
    EXPECT_EQ(plan[0].arguments,
              " +set vid_fullscreen 0  +set gl_mode 3 +set dedicated 1  +set cddir "
              "d:\\install\\data +set basedir \\\"c:\\g;quit\\\" +dmflags 2059 +set maxclients 12 "
              "+set timelimit \\\"20;quit\\\" +set fraglimit 100 +gamemap \\\"base1;quit\\\" "
              "+set hostname \\\"x;set\" \"pwned\" \"yes\\\"");
    EXPECT_EQ(windowsArgv(plan[0].arguments), plan[0].engineArguments);
    for (const char* value :
         {"\"c:\\g;quit\"", "\"20;quit\"", "\"base1;quit\"", "\"x;set pwned yes\""}) {
        // Looks for the value as one complete element with the engine's quotes around it; a value
        // split at a blank or a semicolon would not be found.
        EXPECT_NE(std::find(plan[0].engineArguments.begin(), plan[0].engineArguments.end(), value),
                  plan[0].engineArguments.end())
            << value;
    }
}

// The original engine splits its Windows command line at blanks and ignores the quoting, joins
// the words with one blank, starts a command at each "+" that begins a word and reads the quotes
// as they stand: a ";" must still stand inside them, or it would end the command there.
std::vector<std::string> originalEngineCommands(std::string_view line) {
    std::vector<std::string> words;
    for (std::size_t at = 0; at < line.size();) {
        const std::size_t start = line.find_first_not_of(" \t", at);
        if (start == std::string_view::npos)
            break;
        // Without a further blank the search gives npos, which the minimum turns into the end of
        // the line.
        const std::size_t end = std::min(line.find_first_of(" \t", start), line.size());
        words.emplace_back(line.substr(start, end - start));
        at = end;
    }
    std::vector<std::string> commands;
    for (const std::string& word : words) {
        // Words that come before the first "+" belong to no command and are dropped. The "+"
        // itself is removed, so what is left reads like a console line.
        if (word.starts_with('+'))
            commands.push_back(word.substr(1));
        else if (!commands.empty())
            commands.back() += " " + word;
    }
    return commands;
}

// Shows why the blanks are quoted one by one. A single outer pair would put two quotes in a row
// before the x: the first opens, the second closes, and the ";" would stand outside. With the
// pairs around the blanks, only the escaped quote comes before the ";", so it stays inside.
TEST(StartupArguments, TheOriginalEngineFindsASemicolonInsideQuotesToo) {
    // In the last value a backslash comes right before a blank, where the quote for that blank
    // opens, so it has to be doubled to survive the Windows rules.
    for (const std::string value : {"x;set pwned yes", "base1;quit", "20;quit", "c:\\g;quit",
                                    "c:\\g;quit\\", ";", " a; b ", "a\\ b;c"}) {
        const std::string line =
            "+set hostname " +
            windowsCommandLineArgument(engineValueArgument("edit9", "hostname", value)) +
            " +set x 1";
        // Every engine's own reading of the line still gives the value back whole.
        const std::vector<std::string> argv = windowsArgv(line);
        ASSERT_EQ(argv.size(), 6u) << line;
        EXPECT_EQ(consoleValue(argv[2]), value) << line;
        const std::vector<std::string> commands = originalEngineCommands(line);
        // Exactly the hostname command and the x command may come out; the check after this one
        // makes sure the ";" does not split the first of them.
        ASSERT_EQ(commands.size(), 2u) << line;
        EXPECT_EQ(bufferCommands(commands[0]).size(), 1u) << line;
    }
}

// An engine that takes its arguments as they stand cannot keep a ";" inside one value.
TEST(StartupArguments, TheRawFormRefusesWhatQuotesWouldHaveKept) {
    // A blank alone is accepted here, and the value comes back without added quotes.
    EXPECT_EQ(engineRawValueArgument("edit9", "hostname", "My Q2 Server"), "My Q2 Server");
    for (const char* value : {"x;quit", "a\"b", "a\nb"}) {
        try {
            engineRawValueArgument("edit9", "hostname", value);
            ADD_FAILURE() << value;
        } catch (const AppError& error) {
            // Searching backwards from position 0 can only match at the very start, so this tests
            // that the message begins with the caption, the field and the engine's name for the
            // setting.
            EXPECT_EQ(
                std::string(error.what()).rfind("The field \"Hostname\" (edit9, hostname)", 0), 0u)
                << error.what();
        }
    }
}

} // namespace
} // namespace setwright
