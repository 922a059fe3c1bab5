// The command line run in-process: parsing, usage errors, the decimal separator, -o files.
#include "cli/cli_app.h"
#include "cli/decimal_separator.h"
#include "model/option_catalogue.h"
#include "platform/host_paths.h"
#include "tests/cli/cli_test_support.h"
#include "tests/support/shown_text.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <new>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

namespace setwright::cli {
namespace {

using test::CliRun;
using test::readFile;
using test::run;

struct UsageCase {
    std::vector<std::string> args;
    std::string named; // what the message must mention
};

// GoogleTest finds this function through the namespace of UsageCase and uses it to show the
// parameter in test listings and failures. Without it the struct would be shown as raw bytes, so
// it has to stay in the same namespace as the struct.
void PrintTo(const UsageCase& c, std::ostream* out) {
    *out << test::shownWords(c.args);
}

class UsageErrors : public ::testing::TestWithParam<UsageCase> {};

// Standard output must stay empty, so a wrong command line has to be refused before any part of a
// block is written. The message is searched for a fragment and not compared whole, which leaves
// its other wording free to change.
TEST_P(UsageErrors, ExitWithTwoNamingTheProblemAndProduceNothing) {
    const CliRun r = run(GetParam().args);
    EXPECT_EQ(r.status, kExitUsage);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find(GetParam().named), std::string::npos) << r.err;
}

// Several cases pin down how words are consumed. In "--set --game-spelling console" the switch is
// taken as the argument of --set, so the complaint is about NAME=TEXT. An -o before the command is
// read as the command itself. An empty file name counts as a missing one. --merge after 3dfx only
// lacks its -o, while startup does not accept --merge even with a file. Real fields are refused
// too when the action does not suit them, as with --tick on Edit1 or --set on CheckBox1.
INSTANTIATE_TEST_SUITE_P(
    Cases, UsageErrors,
    ::testing::Values(UsageCase{{"--set", "ComboBox99=1", "3dfx"}, "ComboBox99"},
                      UsageCase{{"--set", "=1", "3dfx"}, "unknown field ''"},
                      UsageCase{{"--tick", "CheckBox21", "3dfx"}, "CheckBox21"},
                      UsageCase{{"--untick", "checkbox1", "3dfx"}, "checkbox1"},
                      UsageCase{{"--set", "Edit1", "alias"}, "NAME=TEXT"},
                      UsageCase{{"--set"}, "--set needs an argument"},
                      UsageCase{{"--tick", "CheckBox1"}, "no command"}, UsageCase{{}, "no command"},
                      UsageCase{{"autoexec"}, "unknown command 'autoexec'"},
                      UsageCase{{"3dfx", "-o"}, "-o needs a file name"},
                      UsageCase{{"3dfx", "-o", ""}, "-o needs a file name"},
                      UsageCase{{"3dfx", "-o", "a", "-o", "b"}, "-o given more than once"},
                      UsageCase{{"3dfx", "console"}, "'console'"},
                      UsageCase{{"3dfx", "--set", "Edit1=x"}, "before the command"},
                      UsageCase{{"-o", "file", "3dfx"}, "unknown command '-o'"},
                      UsageCase{{"--set", "CheckBox1=1", "alias"}, "CheckBox1"},
                      UsageCase{{"--tick", "Edit1", "alias"}, "Edit1"},
                      UsageCase{{"--untick", "RadioButton1", "3dfx"}, "RadioButton1"},
                      UsageCase{{"--set", "\xE9=1", "3dfx"}, "\xE9"},
                      UsageCase{{"console", "--game-spelling"}, "before the command"},
                      UsageCase{{"--game-spelling"}, "no command"},
                      UsageCase{{"--game-spelling=1", "console"}, "'--game-spelling=1'"},
                      UsageCase{{"--set", "--game-spelling", "console"}, "NAME=TEXT"},
                      UsageCase{{"--engine", "quake2", "console"},
                                "unknown engine 'quake2'; the engines are id, yamagi, q2pro"},
                      UsageCase{{"--engine"}, "--engine needs an argument"},
                      UsageCase{{"console", "--engine", "id"}, "before the command"},
                      UsageCase{{"3dfx", "--merge"}, "--merge needs -o FILE"},
                      UsageCase{{"startup", "-o", "f", "--merge"},
                                "unexpected argument '--merge'"}));

// A field named by its control name or by a readable name gives the same output.
struct NameCase {
    std::vector<std::string> args;
    std::string expected; // a line the output holds
};

void PrintTo(const NameCase& c, std::ostream* out) {
    *out << test::shownWords(c.args);
}

class FieldNames : public ::testing::TestWithParam<NameCase> {};

// The error text is streamed into the status check, so a name that is refused shows its reason
// when the test fails.
TEST_P(FieldNames, ControlAndReadableNamesReachTheSameField) {
    const CliRun r = run(GetParam().args);
    EXPECT_EQ(r.status, kExitOk) << r.err;
    EXPECT_NE(r.out.find(GetParam().expected), std::string::npos) << r.out;
}

// The name may be typed in different letter cases, but the output keeps one spelling: fov, Fov and
// FOV all give "SET Fov 100", the same line as ComboBox11. Likewise allow_download reaches the
// field that is written as Allowdownload.
INSTANTIATE_TEST_SUITE_P(
    Cases, FieldNames,
    ::testing::Values(NameCase{{"--set", "ComboBox11=100", "console"}, "SET Fov 100\r\n"},
                      NameCase{{"--set", "fov=100", "console"}, "SET Fov 100\r\n"},
                      NameCase{{"--set", "Fov=100", "console"}, "SET Fov 100\r\n"},
                      NameCase{{"--set", "FOV=100", "console"}, "SET Fov 100\r\n"},
                      NameCase{{"--set", "allow_download=0", "console"}, "SET Allowdownload 0"},
                      NameCase{{"--set", "sst_grxclk=60", "3dfx"}, "SET SST_GRXCLK=60\r\n"},
                      NameCase{{"--set", "SST_GRXCLK=60", "3dfx"}, "SET SST_GRXCLK=60\r\n"},
                      NameCase{{"--set", "deathmatch=1", "--set", "hostname=lan", "startup"},
                               "+set hostname lan"},
                      NameCase{{"--tick", "vid_fullscreen", "--set", "deathmatch=1", "startup"},
                               "+set vid_fullscreen 1"},
                      NameCase{{"--set", "gamemap=q2dm1", "--set", "deathmatch=1", "startup"},
                               "+gamemap q2dm1"}));

// A name is never settled by guessing. The name dmflags fits both CheckBox6 and ComboBox20, so
// both are listed; fvo and hostnme are misspelled, grxclk is only part of a name, and checkbox1
// differs from the control name in letter case alone. The last case finds its field, fov, but that
// field is not one that can be ticked.
TEST(CliApp, AnAmbiguousOrUnknownNameListsTheCloseMatches) {
    const struct {
        std::vector<std::string> args;
        std::vector<std::string> named;
    } cases[] = {
        {{"--tick", "dmflags", "startup"}, {"ambiguous", "CheckBox6", "ComboBox20"}},
        {{"--set", "fvo=1", "console"}, {"unknown field 'fvo'", "fov (ComboBox11)"}},
        {{"--set", "hostnme=x", "console"}, {"unknown field 'hostnme'", "hostname (edit9)"}},
        {{"--set", "grxclk=60", "3dfx"}, {"SST_GRXCLK (ComboBox1)"}},
        {{"--untick", "checkbox1", "alias"}, {"unknown field 'checkbox1'", "CheckBox1"}},
        {{"--tick", "fov", "console"}, {"cannot be ticked"}},
    };
    for (const auto& c : cases) {
        const CliRun r = run(c.args);
        // The second word of each case is the field text under test, so it identifies the failing
        // case in the loop.
        EXPECT_EQ(r.status, kExitUsage) << c.args[1];
        EXPECT_EQ(r.out, "");
        for (const std::string& part : c.named)
            EXPECT_NE(r.err.find(part), std::string::npos) << part << " in " << r.err;
    }
}

TEST(CliApp, FieldsListsEveryFieldAsATableOrTabSeparated) {
    const CliRun tsv = run({"fields", "--format", "tsv"});
    EXPECT_EQ(tsv.status, kExitOk) << tsv.err;
    // The header is compared by itself first, so a changed column shows up as a short difference
    // and not as one of the whole table.
    EXPECT_EQ(tsv.out.substr(0, tsv.out.find('\n')),
              "NAME\tKIND\tPAGE\tCAPTION\tWRITES\tDEFAULT\tCHOICES\tCHECK");
    // Every field of the four pages: its kind, page, caption, what it writes, default (quoted
    // where a blank ends it), its choices in the order offered, its check and typing limit.
    EXPECT_EQ(tsv.out, readFile(std::filesystem::path(SETWRIGHT_FIELDS_TABLE)));
    // One line for each field plus the header. This ties the output to the catalogue itself, so a
    // field missing from both the output and the reference table is still noticed.
    EXPECT_EQ(static_cast<std::size_t>(std::count(tsv.out.begin(), tsv.out.end(), '\n')),
              optionCatalogue().size() + 1);

    const CliRun table = run({"fields"});
    EXPECT_EQ(table.status, kExitOk);
    // The two blanks after the name show that this form is padded into columns and not separated
    // by tabs.
    EXPECT_NE(table.out.find("ComboBox11  "), std::string::npos);
    // The format can be joined to its option with an equals sign or given as the next word. An
    // unknown format and a missing one are both usage errors.
    EXPECT_EQ(run({"fields", "--format=tsv"}).out, tsv.out);
    EXPECT_EQ(run({"fields", "--format", "xml"}).status, kExitUsage);
    EXPECT_EQ(run({"fields", "--format"}).status, kExitUsage);
}

TEST(CliApp, HelpDescribesActionsCommandsAndExitStatus) {
    const CliRun r = run({"--help"});
    EXPECT_EQ(r.status, kExitOk);
    EXPECT_EQ(r.err, "");
    // Only fragments are looked for, so the help can be reworded freely as long as these terms
    // remain in it.
    for (const char* part : {"setwright-cli [ACTION]... COMMAND [-o FILE]",
                             "--set NAME=TEXT",
                             "--tick NAME",
                             "--untick NAME",
                             "3dfx",
                             "console",
                             "alias",
                             "startup",
                             "plain-start",
                             "dedicated-server",
                             "listen-server",
                             "CR LF",
                             "Exit status",
                             "--game-spelling",
                             "names the game reads",
                             "letter case",
                             "fields",
                             "--format",
                             "readable name",
                             "SST_GRXCLK",
                             "hostname"}) {
        EXPECT_NE(r.out.find(part), std::string::npos) << part;
    }
    // Asking for help wins even after complete actions and a command: the help text is the whole
    // output, with nothing of the alias block in it.
    EXPECT_EQ(run({"--set", "Edit1=x", "alias", "--help"}).out, r.out);
}

TEST(CliApp, NumbersUseTheGivenDecimalSeparator) {
    // The last argument is the decimal separator the run works with. The line breaks on both sides
    // of the expected text below make it match a whole line and not part of a longer one.
    const CliRun comma = run({"--set", "ComboBox10=2,5", "console"}, ',');
    EXPECT_EQ(comma.status, kExitOk);
    EXPECT_EQ(comma.err, "");
    EXPECT_NE(comma.out.find("\r\nSET Crosshair 2,5\r\n"), std::string::npos);

    // With a full stop as separator, "2,5" is not a number at all. The run reports it and fails,
    // yet the block is still written with the text as typed.
    const CliRun point = run({"--set", "ComboBox10=2,5", "console"}, '.');
    EXPECT_EQ(point.status, kExitFailedCheck);
    EXPECT_EQ(point.err,
              "Set crosshair (ComboBox10): '2,5' is not a valid floating point value.\n");
    EXPECT_NE(point.out.find("\r\nSET Crosshair 2,5\r\n"), std::string::npos);

    // Here "3,5" is a number but lies above the limit of 3, so the field is reset and the block
    // holds 0. This differs from the case above, where unreadable text stays in place.
    const CliRun tooBig = run({"--set", "ComboBox10=3,5", "console"}, ',');
    EXPECT_EQ(tooBig.status, kExitFailedCheck);
    // What the field takes is written with the separator the player types.
    EXPECT_EQ(tooBig.err, "You must enter a valid value for Set crosshair (ComboBox10): a number "
                          "from 0 to 3; \"3,5\" was reset to \"0\"\n");
    EXPECT_NE(tooBig.out.find("\r\nSET Crosshair 0\r\n"), std::string::npos);
}

// --game-spelling changes the console block's spelling only, wherever it stands before the
// command; the values are those the actions left.
TEST(CliApp, GameSpellingAnywhereBeforeTheCommand) {
    // The same settings without the switch, to show that the upper-case spelling is there to begin
    // with and that its absence below comes from the switch.
    const CliRun plain = run({"--set", "ComboBox11=110", "console"});
    ASSERT_EQ(plain.status, kExitOk);
    ASSERT_NE(plain.out.find("\r\nSET Fov 110\r\n"), std::string::npos);
    // The switch stands first, last before the command, between two actions, and twice. The third
    // placing also ticks CheckBox1, which must make no difference to the console block.
    const std::vector<std::vector<std::string>> placings = {
        {"--game-spelling", "--set", "ComboBox11=110", "console"},
        {"--set", "ComboBox11=110", "--game-spelling", "console"},
        {"--tick", "CheckBox1", "--game-spelling", "--set", "ComboBox11=110", "console"},
        {"--game-spelling", "--set", "ComboBox11=110", "--game-spelling", "console"},
    };
    std::string first;
    for (const auto& args : placings) {
        const CliRun r = run(args);
        EXPECT_EQ(r.status, kExitOk);
        EXPECT_EQ(r.err, "");
        EXPECT_TRUE(r.out.starts_with("set gl_dynamic 1\r\n")) << r.out;
        EXPECT_NE(r.out.find("\r\nset fov 110\r\n"), std::string::npos) << r.out;
        // Finding no upper-case "SET " anywhere shows that every line was respelled and not just
        // the two checked above.
        EXPECT_EQ(r.out.find("SET "), std::string::npos) << r.out;
        // The first placing supplies the reference that all the others must equal byte for byte.
        if (first.empty())
            first = r.out;
        EXPECT_EQ(r.out, first);
    }
    // It writes for id 3.21: the console block ends with what that engine ignores, the alias
    // blocks are the game spelling's, the shortcuts carry the same pieces (one blank apart).
    EXPECT_TRUE(first.ends_with("\r\n// not read by id 3.21 with its OpenGL renderer: gl_playermip "
                                "scr_showturtle sw_waterwarp\r\n"))
        << first;
    // The switch gives the same console block as choosing the engine id, and the engine's name is
    // accepted in capitals as well.
    EXPECT_EQ(run({"--game-spelling", "--set", "ComboBox11=110", "console"}).out,
              run({"--set", "ComboBox11=110", "--engine", "ID", "console"}).out);
    // For these two commands the switch makes no difference to the output.
    for (const char* command : {"3dfx", "alias"})
        EXPECT_EQ(run({"--game-spelling", "--tick", "CheckBox1", command}).out,
                  run({"--tick", "CheckBox1", command}).out)
            << command;
    // The backslashes are doubled in the output itself, not only in this literal: the line reads
    // d:\\install\\data. The pieces are one blank apart here, while the plan written without the
    // switch keeps wider gaps.
    EXPECT_EQ(run({"--game-spelling", "startup"}).out,
              "plain-start\t+set vid_fullscreen 0 +set gl_mode 3 +set cddir d:\\\\install\\\\data "
              "+set basedir c:\\\\quake2\n");
}

// The README's example of the switch runs as written and does what the README says.
TEST(CliApp, TheReadmesGameSpellingExampleWorks) {
    std::ifstream in(SETWRIGHT_README, std::ios::binary);
    const std::string readme{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // The text begins with the backtick that opens the example, so the position found below is
    // that of the backtick and not of the program name.
    const std::string start = "`setwright-cli --game-spelling ";
    const std::size_t at = readme.find(start);
    ASSERT_NE(at, std::string::npos);
    // The search starts one past the opening backtick, as it would otherwise find that one again
    // instead of the closing one.
    const std::size_t end = readme.find('`', at + 1);
    ASSERT_NE(end, std::string::npos);
    // Takes what lies between the backticks. With the opening one at 10 and the closing one at 50,
    // this is 39 characters from position 11, the last of them at 49.
    std::istringstream words(readme.substr(at + 1, end - at - 1));
    // The example is split at white space with no shell quoting, so it can hold no argument that
    // contains a blank.
    std::vector<std::string> args{std::istream_iterator<std::string>(words),
                                  std::istream_iterator<std::string>()};
    args.erase(args.begin()); // the program name
    const CliRun r = run(args);
    EXPECT_EQ(r.status, kExitOk);
    for (const char* line : {"set gl_saturatelighting 0", "set allow_download 1", "set fov 110"})
        EXPECT_NE(r.out.find(std::string("\r\n") + line + "\r\n"), std::string::npos) << line;
    EXPECT_NE(r.out.find("\r\nexec alias.cfg\r\n"), std::string::npos);
}

TEST(CliApp, TheCLocaleUsesAFullStop) {
    EXPECT_EQ(systemDecimalSeparator(), '.');
}

using OutputFile = test::CliFolder;

TEST_F(OutputFile, ReceivesTheBytesInsteadOfStandardOutput) {
    const auto path = dir / "alias.cfg";
    {
        // The inner block closes the stream, so the old content is on disk before the command
        // replaces it.
        std::ofstream old(path, std::ios::binary);
        old << "previous content that is longer than the new one\r\n";
    }
    const CliRun r = run({"alias", "-o", path.string()});
    EXPECT_EQ(r.status, kExitOk);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "");
    // With no actions the alias block is a single CR LF, so any byte left over from the longer old
    // file would show.
    EXPECT_EQ(readFile(path), "\r\n");
}

// Flags of 0 (any team-play text but the three) still plan the plain start.
// With an engine chosen, a console or alias file named without a folder goes where the engine
// reads it first, the folder made; a name with a folder, and other commands, stay as typed.
TEST_F(OutputFile, AnEnginesFilesGoToTheFolderItReadsFirst) {
    if (kWindowsPathsAreHostPaths)
        GTEST_SKIP() << "the engines' folders below HOME are those of Linux";
    const char* oldHome = std::getenv("HOME");
    // The value is copied because the pointer from getenv may no longer be valid once the
    // environment is changed.
    const std::string savedHome = oldHome ? oldHome : "";
    test::setEnvironment("HOME", (dir / "user").string());
    // Nothing exists below the new HOME yet, so the command has to make both .q2pro and baseq2
    // before it can write the file.
    const CliRun q2pro = run({"--engine", "q2pro", "console", "-o", "autoexec.cfg"});
    EXPECT_EQ(q2pro.status, kExitOk) << q2pro.err;
    // The file must hold exactly what the same command sends to standard output; the engine
    // changes the place of the file, not its content.
    EXPECT_EQ(test::readFile(dir / "user" / ".q2pro" / "baseq2" / "autoexec.cfg"),
              run({"--engine", "q2pro", "console"}).out);
    // Only the outer folder is made here, and baseq2 inside it is left to the command.
    std::filesystem::create_directories(dir / "user" / ".yq2");
    EXPECT_EQ(
        run({"--engine", "yamagi", "--tick", "CheckBox18", "alias", "-o", "alias.cfg"}).status,
        kExitOk);
    EXPECT_NE(test::readFile(dir / "user" / ".yq2" / "baseq2" / "alias.cfg").find("alias \"qw\""),
              std::string::npos);
    // This name carries a folder, so it has to be used as it stands even though an engine is
    // chosen.
    const std::string typed = (dir / "mine.cfg").string();
    EXPECT_EQ(run({"--engine", "q2pro", "console", "-o", typed}).status, kExitOk);
    EXPECT_TRUE(std::filesystem::exists(typed));
    // The checks above are EXPECTs, which carry on after a failure, so HOME is put back even when
    // one of them fails. An ASSERT in their place would return before this line.
    test::setEnvironment("HOME", savedHome);
}

TEST_F(OutputFile, TheStartupListGoesToTheFile) {
    const auto path = dir / "plan.txt";
    const CliRun r = run({"--set", "ComboBox20=", "startup", "-o", path.string()});
    EXPECT_EQ(r.status, kExitOk);
    EXPECT_EQ(r.out, "");
    // Without an engine the plan keeps its uneven gaps: a blank after the tab, two or three blanks
    // between some of the pieces and one before the line end.
    EXPECT_EQ(readFile(path), "plain-start\t +set vid_fullscreen 0  +set gl_mode 3   +set cddir "
                              "d:\\\\install\\\\data +set basedir c:\\\\quake2 \n");
}

TEST_F(OutputFile, MergeKeepsThePlayersLinesAndABackupOfTheOldFile) {
    const auto path = dir / "autoexec.bat";
    // The player's own lines stand on both sides of a setting the block also writes, so the test
    // can tell replacement in place from appending at the end.
    const std::string old = "@ECHO OFF\r\nPATH C:\\DOS\r\nSET SST_GRXCLK=50\r\nLH MOUSE\r\n";
    {
        std::ofstream file(path, std::ios::binary);
        file << old;
    }
    // The block as standard output shows it, used below to build the expected file instead of
    // repeating its text here.
    const CliRun block = run({"3dfx"});
    const CliRun r = run({"3dfx", "-o", path.string(), "--merge"});
    EXPECT_EQ(r.status, kExitOk);
    EXPECT_EQ(r.err, "");
    // The block takes the place of the old SST_GRXCLK line, so LH MOUSE still comes after it and
    // the value 50 is gone.
    EXPECT_EQ(readFile(path), "@ECHO OFF\r\nPATH C:\\DOS\r\n" + block.out + "LH MOUSE\r\n");
    // The backup's ending is added to the full name, giving autoexec.bat.bak, and the backup holds
    // the old bytes unchanged.
    EXPECT_EQ(readFile(dir / "autoexec.bat.bak"), old);

    // Without --merge the whole file is replaced, as always.
    EXPECT_EQ(run({"3dfx", "-o", path.string()}).status, kExitOk);
    EXPECT_EQ(readFile(path), block.out);
}

TEST_F(OutputFile, AFileThatCannotBeCreatedIsReported) {
    // The folder is deliberately not made. With no engine chosen the command does not create it
    // either, so the file cannot be opened.
    const auto path = dir / "missing" / "autoexec.bat";
    const CliRun r = run({"3dfx", "-o", path.string()});
    // The command line itself is correct, so this is a failed run and not a usage error.
    EXPECT_EQ(r.status, kExitFailedCheck);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "Cannot create file " + path.string() + ".\n");
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST(CliApp, AnyFailureIsShownAsAnErrorNotAnAbort) {
    std::ostringstream out;
    std::ostringstream err;
    // The last argument converts the text of the arguments, and throwing from it stands for a
    // failure outside the program's own errors. The lambda names its return type because its body
    // only throws, from which void would be deduced.
    const int status = runCli({"3dfx"}, out, err, '.',
                              [](std::string_view) -> std::string { throw std::bad_alloc(); });
    EXPECT_EQ(status, kExitFailedCheck);
    // The message is the exception's own what() text with a full stop added. For std::bad_alloc
    // the standard library chooses that text.
    EXPECT_EQ(err.str(), "std::bad_alloc.\n");
    EXPECT_EQ(out.str(), "");
}

// In the test's folder, with the program's home there too: nothing lands beside other runs.
TEST_F(OutputFile, ArgumentsAreConvertedOnceAndTheOutputFileKeepsItsTypedName) {
    // As typed: UTF-8 (the locale's encoding here; what setwright-cli.exe passes on, on Windows).
    const std::u8string typedUtf8 = (dir / u8"caf\u00E9.txt").u8string();
    // A u8string holds char8_t, which does not convert to std::string by itself, so the bytes are
    // copied over one by one and stay UTF-8.
    const std::string typed(typedUtf8.begin(), typedUtf8.end());
    std::ostringstream out;
    std::ostringstream err;
    // This converter marks what passes through it: the field text turns from the two bytes of the
    // accented letter into the single byte E9, and the file name would turn into converted.txt.
    // The output then shows which of the two results was used. The plus sign makes the lambda a
    // plain function pointer.
    const int status = runCli(
        {"--set", "Edit4=caf\xC3\xA9", "startup", "-o", typed}, out, err, '.',
        +[](std::string_view text) {
            if (text.ends_with("caf\xC3\xA9.txt"))
                return std::string("converted.txt");
            if (text == "Edit4=caf\xC3\xA9")
                return std::string("Edit4=caf\xE9");
            return std::string(text);
        });
    EXPECT_EQ(status, kExitOk) << err.str();
    // Opening the file by its typed name shows that it was created under that name, and its
    // content must carry the converted byte.
    const std::string bytes = readFile(typed);
    EXPECT_NE(bytes.find("+set cddir caf\xE9 "), std::string::npos) << bytes;
    // A relative name is looked up in the current folder, which is where the file would have
    // landed under its converted name.
    EXPECT_FALSE(std::filesystem::exists("converted.txt"));
}

// Standard output on a full disk: every write is refused, as /dev/full does.
class FullDisk : public std::streambuf {
protected:
    // A stream can reach its buffer through single characters, blocks or a flush. All three ways
    // fail here, so the loss is noticed whichever one the command uses.
    int_type overflow(int_type) override { return traits_type::eof(); }
    std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
    int sync() override { return -1; }
};

// The parameter comes in through WithParamInterface because CliFolder is already a test fixture;
// TestWithParam would bring in a second Test base class.
class LostOutput : public test::CliFolder,
                   public ::testing::WithParamInterface<std::vector<std::string>> {};

// Here runCli is called directly so that the refusing stream can be passed as standard output,
// while errors go to a string that can still be read.
TEST_P(LostOutput, FailsTheCommandWithAMessage) {
    FullDisk disk;
    std::ostream out(&disk);
    std::ostringstream err;
    const int status = runCli(GetParam(), out, err, '.');
    // The command's own work may well succeed, but a result that never reached its reader must not
    // end with the status for success.
    EXPECT_EQ(status, kExitFailedCheck);
    EXPECT_NE(err.str().find(kStandardOutputError), std::string::npos) << err.str();
}

// The vector type is written out in each case because Values cannot deduce it from a bare braced
// list. The help text is covered as well, since it goes to the same stream as the blocks.
INSTANTIATE_TEST_SUITE_P(
    EveryCommand, LostOutput,
    ::testing::Values(std::vector<std::string>{"--help"}, std::vector<std::string>{"3dfx"},
                      std::vector<std::string>{"console"}, std::vector<std::string>{"alias"},
                      std::vector<std::string>{"startup"}, std::vector<std::string>{"uninstall"}));

} // namespace
} // namespace setwright::cli
