// setwright-cli --import: saved files read back, in order with the other actions.
#include "reader/saved_file.h"
#include "tests/cli/cli_test_support.h"

#include <filesystem>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace setwright::cli {
namespace {

using test::CliRun;
using test::readFile;
using test::run;

using CliImport = test::CliFolder;

// Saves settings with setwright-cli and reads them back with --import, checking exit status,
// output and error text. Input files come from an earlier run with -o or from file(), whose
// returned path the expected messages quote. Each run takes its settings from its own arguments,
// so a saved file is the link between a writing run and a reading one. The tests go from the exact
// round trip, through action order, skipped lines and files refused whole, to own aliases, drive
// paths and typed names.
TEST_F(CliImport, ThreeFilesWriteExactlyWhatTheyWereWrittenFrom) {
    for (const bool gameSpelling : {false, true}) {
        std::vector<std::string> choices = {
            "--set",  "ComboBox1=61",          "--set",  "ComboBox6=85",
            "--tick", "RadioButton3",          "--set",  "ComboBox7=1.45",
            "--set",  "ComboBox11=130",        "--set",  "ComboBox25=",
            "--set",  "ComboBox16=gl_nearest", "--tick", "CheckBox2",
            "--set",  "Edit2=mouse3",          "--tick", "CheckBox19",
            "--set",  "edit12=keypad7"};
        if (gameSpelling)
            choices.insert(choices.begin(), "--game-spelling");
        const std::string a = (dir / "autoexec.bat").string();
        const std::string b = (dir / "config.cfg").string();
        const std::string c = (dir / "alias.cfg").string();
        // All three files must exist before the second loop, because each reading run there
        // imports the three together.
        for (const auto& [command, path] :
             {std::pair{"3dfx", a}, std::pair{"console", b}, std::pair{"alias", c}}) {
            std::vector<std::string> args = choices;
            args.insert(args.end(), {command, "-o", path});
            ASSERT_EQ(run(args).status, kExitOk) << command;
        }
        for (const auto& [command, path] :
             {std::pair{"3dfx", a}, std::pair{"console", b}, std::pair{"alias", c}}) {
            // No field is set here, so whatever differs from the defaults must come out of the
            // files. Each command must pick its own part from the three imports and ignore the
            // rest.
            std::vector<std::string> args = {"--import", a, "--import", b, "--import", c, command};
            if (gameSpelling)
                args.insert(args.begin(), "--game-spelling");
            const CliRun r = run(args);
            EXPECT_EQ(r.status, kExitOk) << r.err;
            // Empty error text shows that no written line was skipped on reading, the empty value
            // of ComboBox25 included.
            EXPECT_EQ(r.err, "");
            EXPECT_EQ(r.out, readFile(path))
                << command << (gameSpelling ? " in game spelling" : "");
        }
    }
}

// Actions take effect from left to right and the last one to touch a field wins: a --set of 100
// after the import replaces the file's 120, and before it is replaced by 120.
TEST_F(CliImport, AppliesInOrderWithTheOtherActions) {
    const std::string config = file("config.cfg", "SET Fov 120\r\nSET Crosshair 2\r\n");
    EXPECT_NE(
        run({"--import", config, "--set", "ComboBox11=100", "console"}).out.find("SET Fov 100\r\n"),
        std::string::npos);
    EXPECT_NE(
        run({"--set", "ComboBox11=100", "--import", config, "console"}).out.find("SET Fov 120\r\n"),
        std::string::npos);
}

// A line with no place in the settings is a warning and leaves the status at success. A value that
// fails its field's check is reset, reported and turns the status into a failure, yet the output
// is still written.
TEST_F(CliImport, UnplacedLinesAreWarningsAndFailedChecksCountAsFailures) {
    const std::string config =
        file("config.cfg", "set fov 100\nbind mouse1 +attack\nset crosshair 9\nexec alias.cfg\n");
    const CliRun r = run({"--import", config, "console"});
    EXPECT_EQ(r.status, kExitFailedCheck);
    EXPECT_EQ(r.err,
              "setwright-cli: warning: " + config + ":2: skipped: bind mouse1 +attack\n" + config +
                  ":3: Set crosshair (ComboBox10) on the page \"quake2 console options\": \"9\" "
                  "was refused (You must enter a valid value: a number from 0 to "
                  "3), reset to \"0\"\n");
    EXPECT_NE(r.out.find("SET Fov 100\r\nSET Allowdownload"), std::string::npos);
    EXPECT_NE(r.out.find("SET Crosshair 0\r\n"), std::string::npos);

    // The same kind of skipped line without a failed check beside it, which separates the two
    // effects on the status.
    const CliRun warningsOnly =
        run({"--import", file("odd.cfg", "set fov 100\nmystery\n"), "console"});
    EXPECT_EQ(warningsOnly.status, kExitOk);
    EXPECT_NE(warningsOnly.err.find(":2: skipped: mystery\n"), std::string::npos);
}

struct RefusedCase {
    const char* name;
    // Held as a std::string because the picture's bytes include NULs, at which a plain C string
    // would end.
    std::string bytes;
    const char* reason;
};

TEST_F(CliImport, ABinaryOrUnrelatedFileIsRefusedAndSetsNothing) {
    // The length 19 is 6 bytes of header, 11 of "SET Fov 100" and 2 of line end; without it the
    // string would stop after 3 bytes, at the first NUL. The picture holds a well-formed setting
    // and the notes something close to one, and neither gets its file accepted.
    const std::vector<RefusedCase> cases = {
        {"picture.bmp", std::string("BM\x36\0\0\0SET Fov 100\r\n", 19), "not a text file"},
        {"notes.txt", "SET Fov=100 is what I use\r\nremember the milk\r\n",
         "no 3dfx, console or alias settings in it"},
        {"empty.cfg", "", "no 3dfx, console or alias settings in it"},
    };
    for (const RefusedCase& refused : cases) {
        const std::string path = file(refused.name, refused.bytes);
        const CliRun r = run({"--import", path, "console"});
        EXPECT_EQ(r.status, kExitFailedCheck) << refused.name;
        // A refused file ends the run before the console command prints, so not even the defaults
        // appear.
        EXPECT_EQ(r.out, "") << refused.name;
        EXPECT_EQ(r.err, "Cannot import " + path + ": " + refused.reason + ".\n");
    }
    const std::string missing = (dir / "missing.cfg").string();
    EXPECT_EQ(run({"--import", missing, "console"}).err, "Cannot open file " + missing + ".\n");
    // An empty path and an absent one are mistakes in the arguments, with the usage status rather
    // than the one for a failed file.
    EXPECT_EQ(run({"--import", "", "console"}).status, kExitUsage);
    EXPECT_EQ(run({"--import"}).status, kExitUsage);
}

TEST_F(CliImport, AValueThatWouldRunASecondCommandIsNotWrittenAgain) {
    const std::string batch = file("inj.bat", "SET SST_GRXCLK=57 & del c:\\*.*\r\n");
    const CliRun r = run({"--import", batch, "3dfx"});
    EXPECT_EQ(r.status, kExitOk);
    EXPECT_EQ(r.err, "setwright-cli: warning: " + batch +
                         ":1: skipped: SET SST_GRXCLK=57 & del c:\\*.*"
                         " (the value holds \"&\", which would start another command)\n");
    EXPECT_EQ(r.out.find("del"), std::string::npos) << r.out;
    // The skipped line held 57, which is also the default, so this shows that the setting is still
    // written and that nothing follows its number.
    EXPECT_NE(r.out.find("SET SST_GRXCLK=57\r\n"), std::string::npos) << r.out;
}

#ifndef _WIN32
// Read without waiting and without filling the memory: a FIFO with no writer, a device, a folder.
// (POSIX only: FIFOs and /dev/zero; Windows refuses devices by their attributes.)
TEST_F(CliImport, OnlyARegularFileOfASettingsFilesSizeIsRead) {
    // Opening a FIFO for reading normally blocks until a writer appears, so a plain open would
    // hang the test here.
    const std::string fifo = (dir / "fifo.cfg").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0666), 0);
    const std::string zero = (dir / "zero.cfg").string();
    // The link has an ordinary name, but what counts is its target, a device that yields zero
    // bytes without end.
    std::filesystem::create_symlink("/dev/zero", zero);
    const std::string folder = (dir / "folder.cfg").string();
    std::filesystem::create_directory(folder);
    const std::string large = file("large.cfg", "SET Fov 100\r\n");
    // Growing the file fills it with zero bytes to one byte over the limit. The expected reason is
    // the size, not the binary content.
    std::filesystem::resize_file(large, kMaxSavedFileSize + 1);
    for (const auto& [path, reason] :
         {std::pair{fifo, "not a regular file"}, std::pair{zero, "not a regular file"},
          std::pair{folder, "not a regular file"},
          std::pair{large, "too large for a settings file"}}) {
        const CliRun r = run({"--import", path, "console"});
        EXPECT_EQ(r.status, kExitFailedCheck) << path;
        EXPECT_EQ(r.out, "") << path;
        EXPECT_EQ(r.err, "Cannot import " + path + ": " + reason + ".\n");
    }
}
#endif

TEST_F(CliImport, OwnAliasesFollowTheBlocksAsOkWouldAddThem) {
    const std::string own =
        file("alias.cfg", "\r\nbind q +attack\r\nbind  +rj\r\nalias +rj \"rj1;rj2\"\r\n"
                          "alias rj1 \"set rj_cl_pitchspeed $cl_pitchspeed;set cl_pitchspeed "
                          "100000;wait;+lookdown;wait;-lookdown;set cl_pitchspeed "
                          "$rj_cl_pitchspeed\"\r\nalias rj2 \"set rj_hand $hand;hand 2;+moveup;"
                          "+attack;echo Rocket Jump\"\r\nalias -rj \"-attack;-moveup;set hand "
                          "$rj_hand;centerview\"\r\n\r\n\r\nbind e +use\r\n");
    const CliRun r = run({"--import", own, "alias"});
    EXPECT_EQ(r.status, kExitOk);
    // The rocket jump block comes first although "bind q" stood before it in the file. The two
    // binds that belong to no block follow it in their file order.
    EXPECT_TRUE(r.out.starts_with("\r\nbind  +rj\r\n")) << r.out;
    EXPECT_TRUE(r.out.ends_with("\r\n\r\n\r\nbind q +attack\r\nbind e +use\r\n")) << r.out;
    // Without the alias command the own aliases are read but go nowhere.
    EXPECT_EQ(run({"--import", own, "3dfx"}).err, "");

    const CliRun comment =
        run({"--import", file("c.cfg", "// my keys\r\nbind q +attack\r\n"), "alias"});
    // The lone empty line is what alias prints with nothing chosen: the bind under the comment
    // line is left out too, and the warning says so.
    EXPECT_EQ(comment.out, "\r\n");
    EXPECT_NE(comment.err.find("warning: the own aliases were not added"), std::string::npos);
}

TEST_F(CliImport, AWindowsPathIsReadFromDriveC) {
    const CliRun written = run({"--set", "ComboBox11=150", "console", "-o", "c:\\config.cfg"});
    ASSERT_EQ(written.status, kExitOk) << written.err;
    // This run sets no field, so 150 can reach the output only if reading maps the drive path to
    // the same place as writing did.
    const CliRun r = run({"--import", "c:\\config.cfg", "console"});
    EXPECT_EQ(r.status, kExitOk) << r.err;
    EXPECT_NE(r.out.find("SET Fov 150\r\n"), std::string::npos);
}

// "é" typed in UTF-8 becomes Windows-1252, as the locale conversion does it.
std::string utf8ToAnsi(std::string_view typed) {
    std::string ansi(typed);
    // Searching again from the start is enough: each pass turns two bytes into one and cannot form
    // a new pair, so the loop ends.
    for (std::size_t at; (at = ansi.find("\xc3\xa9")) != std::string::npos;)
        ansi.replace(at, 2, "\xe9");
    return ansi;
}

TEST_F(CliImport, AHostFileIsReadByTheNameAsTyped) {
    const std::string path = file("r\xc3\xa9glages.cfg", "SET Fov 140\r\n");
    std::ostringstream out;
    std::ostringstream err;
    // Calls runCli directly in order to pass the converter. The file exists under its UTF-8 name,
    // so opening the converted name, one byte shorter, would fail.
    EXPECT_EQ(runCli({"--import", path, "console"}, out, err, '.', &utf8ToAnsi), kExitOk)
        << err.str();
    EXPECT_NE(out.str().find("SET Fov 140\r\n"), std::string::npos);
}

} // namespace
} // namespace setwright::cli
