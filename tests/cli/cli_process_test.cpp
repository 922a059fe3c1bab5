// End-to-end runs of the real setwright-cli binary: whole outputs byte for byte, exit codes and
// messages on standard error.
#include "tests/support/file_bytes.h"
#include "tests/support/test_lines.h"

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using setwright::test::crlfLines;
using setwright::test::readBytes;

// Starts the built setwright-cli as a child process and compares its exit status, standard output
// and standard error with expected text. The fixture gives each test a temporary folder, and its
// run method spawns the program there with both streams sent to files, waits for it and hands back
// what the files hold. The tests cover the 3dfx, console, alias and startup commands in turn, then
// odd bytes, usage errors, -o and the locale. Together they pin which mistakes are reset, which
// are reported with the value kept, and which stop the output altogether.
struct ProcessResult {
    // Stays -1 when the program could not be started or did not exit normally; an exit status is 0
    // to 255, so the two cannot be confused.
    int status = -1;
    std::string out;
    std::string err;
};

// The folder holds the captured streams, the program's home and files a test writes with -o. Runs
// within one test share it, home included, while separate tests share nothing through it.
class CliProcess : public ::testing::Test {
protected:
    std::filesystem::path dir;

    void SetUp() override {
        std::string pattern = std::filesystem::temp_directory_path() / "setwright-cli-run-XXXXXX";
        // mkdtemp replaces the X characters in place, so pattern must be writable and holds the
        // real path afterwards. A fatal failure here keeps the test body from running.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // A bare environment: the C locale and a home for the program's files inside the test's
    // own folder.
    ProcessResult run(const std::vector<std::string>& args, const std::string& locale = "C") {
        const std::vector<std::string> env = {"LC_ALL=" + locale,
                                              "SETWRIGHT_HOME=" + (dir / "home").string()};
        // Files rather than pipes take the output, so the child cannot block on a full pipe while
        // the parent waits for it. Each run truncates them, so the text of an earlier run does not
        // linger.
        const std::string outPath = dir / "stdout";
        const std::string errPath = dir / "stderr";
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outPath.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errPath.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0600);
        // The program's path goes first as argv[0]. The vector must be complete before pointers
        // into it are taken below, since growing it could move the strings and leave argv
        // dangling.
        std::vector<std::string> argStrings = {SETWRIGHT_CLI_PATH};
        argStrings.insert(argStrings.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (std::string& a : argStrings) {
            argv.push_back(a.data());
        }
        // posix_spawn finds the end of the arguments, and of the environment below, by a null
        // pointer.
        argv.push_back(nullptr);
        std::vector<std::string> envStrings = env;
        std::vector<char*> envp;
        for (std::string& e : envStrings) {
            envp.push_back(e.data());
        }
        envp.push_back(nullptr);

        ProcessResult result;
        pid_t pid = 0;
        // posix_spawn returns the error number itself, so 0 is success and anything else means
        // there is no child to wait for.
        const int spawned =
            posix_spawn(&pid, SETWRIGHT_CLI_PATH, &actions, nullptr, argv.data(), envp.data());
        // Released before the check, so that the early return does not leak it.
        posix_spawn_file_actions_destroy(&actions);
        if (spawned != 0) {
            ADD_FAILURE() << "cannot start " << SETWRIGHT_CLI_PATH;
            return result;
        }
        int status = 0;
        // The files are read only after the child has ended; sooner, they could be incomplete.
        waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status)) << "the program did not exit normally";
        result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        result.out = readBytes(outPath);
        result.err = readBytes(errPath);
        return result;
    }
};

// The order is part of the expected output, and other tests replace single lines by index: 0
// clock, 5 refresh rate, 7 swap interval, 9 green gamma. A line added in between would shift those
// indices.
const std::vector<std::string> kDefaultThreeDfx = {
    "SET SST_GRXCLK=57",        "SET SST_FASTPCIRD=0",
    "SET SST_FASTMEM=0",        "SET SST_SWAP_EN_WAIT_ON_VSYNC=1",
    "SET SST_VIDEO_24BPP=0",    "SET SST_SCREENREFRESH=60",
    "SET FX_GLIDE_NO_SPLASH=1", "SET FX_GLIDE_SWAPINTERVAL=1",
    "SET SST_RGAMMA=1.00",      "SET SST_GGAMMA=1.00",
    "SET SST_BGAMMA=1.00"};

TEST_F(CliProcess, ThreeDfxDefaults) {
    const ProcessResult r = run({"3dfx"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out, crlfLines(kDefaultThreeDfx));
    // The eleven lines hold 237 characters, and eleven CRLF pairs add 22, which makes 259. The
    // number checks the line ends independently of crlfLines.
    EXPECT_EQ(r.out.size(), 259u);
}

// One box, ComboBox7, serves the three colours, and the radio button ticked before it decides
// which one a value goes to. 1.55 is set under RadioButton2 and must survive the refused 2.5 under
// RadioButton1.
TEST_F(CliProcess, GammaFollowsTheColourSelectedWhenTheBoxIsLeft) {
    const ProcessResult r =
        run({"--tick", "RadioButton2", "--set", "ComboBox7=1.55", "--tick", "RadioButton1", "--set",
             "ComboBox7=2.5", "--set", "ComboBox1=6", "--set", "ComboBox9=2", "3dfx"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "You must enter a valid value for Set gamma correction (ComboBox7): a value "
                     "from 1.00 to 2.00 (compared as text); \"2.5\" was reset to \"1.00\"\n"
                     "You must enter a valid value for swap back/frontbuffer asap (ComboBox9): a "
                     "value from 0 to 1 (compared as text); \"2\" was reset to \"0\"\n");
    std::vector<std::string> expected = kDefaultThreeDfx;
    expected[0] = "SET SST_GRXCLK=6";
    // A refused value does not fall back to the default: the swap interval starts as 1, but the
    // refused "2" is reset to "0".
    expected[7] = "SET FX_GLIDE_SWAPINTERVAL=0";
    expected[9] = "SET SST_GGAMMA=1.55";
    EXPECT_EQ(r.out, crlfLines(expected));
}

// Four values, three outcomes. The texture mode with a trailing blank is reset to the name without
// it, "90 " is reported but kept because it cannot be read as a number, and the empty ComboBox25
// passes without a message. Sensitivity 6 is refused because the range is compared as text: "6"
// sorts after "55", although 6 lies between 1 and 55 as a number.
TEST_F(CliProcess, ConsoleWithChecksThatResetAndOneThatCannotRead) {
    const ProcessResult r =
        run({"--set", "ComboBox16=gl_linear_mipmap_nearest ", "--set", "ComboBox11=90 ", "--set",
             "ComboBox25=", "--set", "ComboBox27=6", "console"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "You must enter a valid value for Gl_texturemode (ComboBox16): one of "
                     "gl_linear, gl_nearest, gl_linear_mipmap_linear, gl_linear_mipmap_nearest, "
                     "gl_nearest_mipmap_nearest; \"gl_linear_mipmap_nearest \" was reset to "
                     "\"gl_linear_mipmap_nearest\"\n"
                     "Field of Vision (ComboBox11): '90 ' is not a valid integer value.\n"
                     "You must enter a valid value for Mouse sensitivity (ComboBox27): a value "
                     "from 1 to 55 (compared as text); \"6\" was reset to \"5.5\"\n");
    // Trailing blanks count here. "Fov 90 " keeps the one that was typed, "Crosshair 0 " has one
    // by default, and the emptied Scr_conspeed ends in the blank after its name.
    EXPECT_EQ(r.out, crlfLines({
                         "SET Gl_dynamic 1",
                         "SET Gl_ztrick 0",
                         "SET Gl_skymip 0",
                         "SET Gl_flashblend 0",
                         "SET Gl_Polyblend 1",
                         "SET Gl_playermip 0",
                         "SET Gl_saturatelightning 0",
                         "SET Gl_picmip 0",
                         "SET GL_texturemode gl_linear_mipmap_nearest",
                         "SET Fov 90 ",
                         "SET Allowdownload 1",
                         "SET m_filter 0",
                         "SET Cl_maxfps 1000",
                         "SET Crosshair 0 ",
                         "SET Freelook 0",
                         "SET M_pitch 0.022",
                         "SET M_yaw 0.022",
                         "SET Notarget 0",
                         "SET Scr_conspeed ",
                         "SET Scr_showturtle 0",
                         "SET Sensitivity 5.5",
                         "SET Sw_waterwarp 1",
                         "exec alias.cfg",
                     }));
}

// The option changes more than the case of letters: Allowdownload becomes allow_download,
// Gl_saturatelightning loses an n, and the Notarget setting gives way to a remark. Two further
// remarks follow the exec line.
TEST_F(CliProcess, ConsoleInGameSpelling) {
    const ProcessResult r = run({"--game-spelling", "--set", "ComboBox11=110", "console"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    // Adjacent string pieces without a comma between them join into one output line, as in the
    // remarks; a comma lost elsewhere would silently merge two settings.
    EXPECT_EQ(r.out, crlfLines({
                         "set gl_dynamic 1",
                         "set gl_ztrick 0",
                         "set gl_skymip 0",
                         "set gl_flashblend 0",
                         "set gl_polyblend 1",
                         "set gl_playermip 0",
                         "set gl_saturatelighting 0",
                         "set gl_picmip 0",
                         "set gl_texturemode gl_linear_mipmap_nearest ",
                         "set fov 110",
                         "set allow_download 1",
                         "set m_filter 0",
                         "set cl_maxfps 1000",
                         "set crosshair 0 ",
                         "set freelook 0",
                         "set m_pitch 0.022",
                         "set m_yaw 0.022",
                         "// notarget is a cheat command, not a setting: type notarget in the "
                         "console to toggle it",
                         "set scr_conspeed 3",
                         "set scr_showturtle 0",
                         "set sensitivity 5.5",
                         "set sw_waterwarp 1",
                         "exec alias.cfg",
                         "// gl_saturatelighting takes effect in single player only, sw_waterwarp "
                         "with the software renderer only",
                         "// not read by id 3.21 with its OpenGL renderer: gl_playermip "
                         "scr_showturtle sw_waterwarp",
                     }));
}

TEST_F(CliProcess, AliasTextStartsWithItsEmptyLine) {
    const ProcessResult none = run({"alias"});
    EXPECT_EQ(none.status, 0);
    EXPECT_EQ(none.out, "\r\n");

    // CheckBox15 is ticked and unticked again, so it must leave no block behind. The key "mouse2x"
    // arrives as "mouse2" in the bind, and CheckBox19 gets the key m without one being given.
    const ProcessResult r =
        run({"--tick", "CheckBox3", "--set", "Edit3=mouse2x", "--tick", "CheckBox15", "--untick",
             "CheckBox15", "--tick", "CheckBox19", "alias"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    // The text opens with one empty line, and each block of three lines is followed by two more,
    // the last block included.
    EXPECT_EQ(
        r.out,
        crlfLines({"", "bind mouse2 +flashlight", "alias \"+flashlight\" \"cl_testlights 1\"",
                   "alias \"-flashlight\" \"cl_testlights 0\"", "", "", "bind m +wideangle",
                   "alias \"+wideangle\" \"fov 140\"", "alias \"-wideangle\" \"fov 90\"", "", ""}));
}

TEST_F(CliProcess, StartupPrintsOneLinePerShortcut) {
    const ProcessResult defaults = run({"startup"});
    EXPECT_EQ(defaults.status, 0);
    // The listing writes a backslash as \\.
    EXPECT_EQ(defaults.out, "plain-start\t +set vid_fullscreen 0  +set gl_mode 3   +set cddir "
                            "d:\\\\install\\\\data +set basedir c:\\\\quake2 \n");

    // With both servers switched on there is no plain-start line, and the two server lines differ
    // in a single setting.
    const std::string full =
        " +set vid_fullscreen 0  +set gl_mode 3 +set dedicated 1 +set "
        "deathmatch 1 +set cddir d:\\\\install\\\\data +set basedir c:\\\\quake2 "
        "+dmflags 2059 +set maxclients 12 +set timelimit 20 +set fraglimit "
        "100 +gamemap Base1 +set hostname Hostname";
    const ProcessResult servers =
        run({"--set", "ComboBox35=1", "--set", "ComboBox36=1", "startup"});
    EXPECT_EQ(servers.status, 0);
    std::string listen = full; // a listen server is no dedicated one
    // "+set dedicated 1" is 16 characters long. The blanks on both sides of it stay, so the listen
    // line has two blanks after "gl_mode 3".
    listen.erase(listen.find("+set dedicated 1"), 16);
    EXPECT_EQ(servers.out, "dedicated-server\t" + full + "\nlisten-server\t" + listen + "\n");

    // Flags of 0 are the game's normal rules: the plain start is still there.
    const ProcessResult normalRules = run({"--tick", "CheckBox6", "--tick", "CheckBox9", "--tick",
                                           "CheckBox10", "--tick", "CheckBox11", "startup"});
    EXPECT_EQ(normalRules.status, 0);
    // The flags do not appear among the plain start's arguments, so its line must equal the
    // default one byte for byte.
    EXPECT_EQ(normalRules.out, defaults.out);
    EXPECT_EQ(normalRules.err, "");
}

// The host name is used by the server shortcut alone, yet its double quotes stop the whole
// listing: standard output stays empty, without even the plain start.
TEST_F(CliProcess, StartupRefusesAValueTheGameCannotTakeAndNamesTheField) {
    const ProcessResult r = run({"--set", "ComboBox36=1", "--set", "edit9=My \"Q2\"", "startup"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "The field \"Hostname\" (edit9, hostname) holds a double quote, which the "
                     "game cannot take on its command line.\n");
}

TEST_F(CliProcess, EightBitLongAndEmptyTextsPassThroughUnchanged) {
    // Bytes above 0x7F must survive in an argument without being read as UTF-8, and 5000 more
    // characters show that the listing does not cut a long value. The run of h is added separately
    // from the literal with the hex escapes.
    const std::string host = "Caf\xE9\x80\xFF" + std::string(5000, 'h');
    // Only the first equals sign separates field from value, so Edit5 becomes "a=b". Edit4 and
    // ComboBox20 are emptied on purpose: the first leaves two blanks after cddir, the second gives
    // dmflags 0.
    const ProcessResult r = run({"--set", "edit9=" + host, "--set", "Edit4=", "--set", "Edit5=a=b",
                                 "--set", "ComboBox36=1", "--set", "ComboBox20=", "startup"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    const std::string common =
        " +set vid_fullscreen 0  +set gl_mode 3  +set deathmatch 1 +set cddir  +set basedir a=b ";
    EXPECT_EQ(r.out, "plain-start\t" + common + "\nlisten-server\t" + common +
                         "+dmflags 0 +set maxclients 12 +set timelimit 20 +set fraglimit 100 "
                         "+gamemap Base1 +set hostname " +
                         host + "\n");

    // A host name with blanks travels as one argument carrying its own quotes.
    const ProcessResult blanks =
        run({"--set", "edit9=Caf\xE9 \x80 Q2", "--set", "ComboBox35=1", "startup"});
    EXPECT_EQ(blanks.status, 0);
    // The argument itself is wrapped in quotes and holds \" at both ends of the name. The listing
    // doubles each backslash, which makes \\" there, and the literal here escapes that once more.
    EXPECT_NE(blanks.out.find("+set hostname \"\\\\\"Caf\xE9 \x80 Q2\\\\\"\"\n"), std::string::npos)
        << blanks.out;
}

// The lone byte E9 is not valid UTF-8, so treating the message as UTF-8 text could alter it. The
// value is reported but not reset, and the same byte stands in the written setting.
TEST_F(CliProcess, ConversionMessagesKeepTheBytesTheyQuote) {
    const ProcessResult r = run({"--set", "ComboBox21=\xE9", "console"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "Gl_picmip (ComboBox21): '\xE9' is not a valid floating point value.\n");
    EXPECT_NE(r.out.find("\r\nSET Gl_picmip \xE9\r\n"), std::string::npos);
}

// Status 2 is for arguments that cannot be understood, as against 1 for a value that was refused.
// An unknown field stops the run although the command after it is valid, so nothing is printed.
TEST_F(CliProcess, UsageErrorsExitWithTwo) {
    const ProcessResult unknownField = run({"--set", "Edit99=1", "3dfx"});
    EXPECT_EQ(unknownField.status, 2);
    EXPECT_EQ(unknownField.out, "");
    EXPECT_NE(unknownField.err.find("unknown field 'Edit99'"), std::string::npos);

    const ProcessResult unknownCommand = run({"uninstal"});
    EXPECT_EQ(unknownCommand.status, 2);
    EXPECT_NE(unknownCommand.err.find("unknown command 'uninstal'"), std::string::npos);

    // Help that was asked for is a result, not an error: it goes to standard output with status 0.
    const ProcessResult help = run({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("Usage: setwright-cli"), std::string::npos);
}

// A failed check does not stop the file from being written. Status 1 reports the refused 100,
// while the file holds the reset value 75, which again is not the default of 60. With -o nothing
// goes to standard output.
TEST_F(CliProcess, WritesTheFileNamedWithDashO) {
    const auto path = dir / "autoexec.bat";
    const ProcessResult r = run({"--set", "ComboBox6=100", "3dfx", "-o", path.string()});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "You must enter a valid value for Screen refresh rate (ComboBox6): one of 60, "
                     "120, 75, 85; \"100\" was reset to \"75\"\n");
    std::vector<std::string> expected = kDefaultThreeDfx;
    expected[5] = "SET SST_SCREENREFRESH=75";
    EXPECT_EQ(readBytes(path), crlfLines(expected));
}

// Run under another locale than the fixture's usual C. Empty error text shows that "2.5" was read
// as a number; a failed conversion would be reported and give status 1.
TEST_F(CliProcess, AUtf8LocaleStillReadsAFullStop) {
    const ProcessResult r = run({"--set", "ComboBox10=2.5", "console"}, "C.UTF-8");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
}

} // namespace
