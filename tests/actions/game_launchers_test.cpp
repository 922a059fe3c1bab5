/*
 * Turns planned shortcuts into desktop launcher files and checks what the game program would
 * receive from them. The fixture makes a drive c: with two game folders and an empty desktop, and
 * builds the launchers from a list of command words. Most tests hand over a shortcut's path and a
 * plan entry, then look at the .desktop file written beside it, or start that file with a probe in
 * the game's place and compare the arguments it received. Folders have to exist before a launcher
 * is made, because an argument naming a missing folder is dropped together with its "+set" and
 * variable name.
 */
#include "actions/app/program_layout.h"
#include "actions/game_launchers.h"
#include "generators/engine_profiles.h"
#include "model/app_error.h"
#include "model/option_values.h"
#include "tests/support/desktop_launch.h"
#include "tests/support/temp_home.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace setwright {
namespace {

namespace fs = std::filesystem;
using Arguments = std::vector<std::string>;

class GameLaunchersTest : public test::TempHome {
protected:
    // The base set-up runs first, since the folders below are made under the home it prepares. One
    // game folder has a blank in its name and one has none, so quoted and bare values can both be
    // tried on real folders.
    void SetUp() override {
        TempHome::SetUp();
        fs::create_directories(hostPath(programHostLayout(), "c:\\quake2"));
        fs::create_directories(hostPath(programHostLayout(), "c:\\Quake 2"));
        fs::create_directories(desktop());
    }
    // With throughWine false, folders are written as host paths; with true, as drive Z: paths with
    // backslashes.
    GameLaunchers launchers(std::vector<std::string> words, bool throughWine = false) {
        return GameLaunchers(programHostLayout(), GameCommand{std::move(words), throughWine});
    }
    // Links in the temporary path are resolved here, so expected values match the resolved paths
    // the launchers give. canonical() throws when the folder is missing, so this may be called
    // only once SetUp has made drive c:.
    std::string driveC() const { return fs::canonical(home() / "drive_c").string(); }
    // The path is that of the Windows shortcut; the launcher goes into the same folder with
    // .desktop in place of .lnk.
    std::string shortcut(const std::string& name) const {
        return (desktop() / (name + ".lnk")).string();
    }
};

TEST_F(GameLaunchersTest, FoldersBecomeHostFoldersAndMissingOnesAreLeftOut) {
    const GameLaunchers native = launchers({"/usr/games/quake2"});
    const GameLaunchers wine = launchers({"wine", "quake2.exe"}, true);
    struct Case {
        Arguments engine;
        Arguments native;
    };
    // In the first row d:\install\data does not exist, so three words vanish and only basedir is
    // left, as the host's quake2 folder. An empty folder value is dropped the same way, quotes
    // around a folder are kept around its host path, and a closing backslash is lost. Values that
    // are not folders, such as hostname, pass unchanged.
    const Case cases[] = {
        {{"+set", "cddir", "d:\\install\\data", "+set", "basedir", "c:\\quake2"},
         {"+set", "basedir", driveC() + "/quake2"}},
        {{"+set", "basedir", "\"c:\\Quake 2\"", "+gamemap", "base1"},
         {"+set", "basedir", "\"" + driveC() + "/Quake 2\"", "+gamemap", "base1"}},
        {{"+set", "basedir", "", "+set", "hostname", "\"My Q2 Server\""},
         {"+set", "hostname", "\"My Q2 Server\""}},
        {{"+set", "cddir", "c:\\quake2\\baseq2"}, {}}, // no such folder here
        {{"+set", "cddir", "c:\\quake2\\"}, {"+set", "cddir", driveC() + "/quake2"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(native.launcherArguments(c.engine), c.native) << c.engine.back();
    // The Windows game under Wine reads host folders through drive Z:.
    std::string wineFolder = "Z:" + driveC() + "/quake2";
    // Each slash is turned, those of the temporary folder too: Z:/tmp/x/drive_c/quake2 would
    // become Z:\tmp\x\drive_c\quake2.
    std::replace(wineFolder.begin(), wineFolder.end(), '/', '\\');
    EXPECT_EQ(wine.launcherArguments(cases[0].engine), (Arguments{"+set", "basedir", wineFolder}));
}

TEST_F(GameLaunchersTest, ALauncherStartsTheGameProgramWithEveryValueWhole) {
    const fs::path probe = test::writeArgumentProbe(root());
    // The middle text stays empty: the launcher takes its arguments from the list of separate
    // words.
    PlannedShortcut entry{ShortcutKind::ListenServer,
                          "",
                          {"+set", "cddir", "d:\\install\\data", "+set", "basedir",
                           "\"c:\\Quake 2\"", "+dmflags", "0", "+set", "hostname",
                           "\"My Q2 Server\"", "+gamemap", "base1"}};
    launchers({probe.string()})
        .writeBeside(shortcut("Q2listenstartup by Tobrix"), entry, "c:\\Quake 2");

    const fs::path file = desktop() / "Q2listenstartup by Tobrix.desktop";
    ASSERT_TRUE(fs::exists(file));
    EXPECT_NE(fs::status(file).permissions() & fs::perms::owner_exec, fs::perms::none);
    const std::string text = test::readBytes(file);
    // The line breaks on both sides make the search match a whole line, not part of a longer key
    // or value.
    EXPECT_NE(text.find("\nName=Q2listenstartup by Tobrix\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\nTerminal=false\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\nIcon=org.setwright.Setwright\n"), std::string::npos) << text;
    const test::CommandResult validation = test::validateDesktopFile(file);
    // The output is compared as well as read for errors, since the validator can print warnings
    // and hints for a file it accepts.
    EXPECT_EQ(validation.output, "");

    const test::ProbeRun run = test::launchAndReadProbe(file, root());
    ASSERT_TRUE(run.started);
    EXPECT_EQ(run.workingFolder, driveC() + "/Quake 2");
    // The quotes inside the values belong to the game's own command line and must arrive with
    // them; the quoting of the Exec line is undone on the way. The cddir words are gone because
    // that folder does not exist.
    EXPECT_EQ(run.arguments,
              (Arguments{"+set", "basedir", "\"" + driveC() + "/Quake 2\"", "+dmflags", "0", "+set",
                         "hostname", "\"My Q2 Server\"", "+gamemap", "base1"}));
}

// Each engine's plan through a launcher: Yamagi Quake II gets a value with blanks as one argument
// with its own quotes, Q2PRO as one argument without them, the game folder alike.
TEST_F(GameLaunchersTest, EachEngineGetsItsValuesAsItsCommandLineTakesThem) {
    const fs::path probe = test::writeArgumentProbe(root());
    // Only the game folder, the host name and one choice are set; numbers such as dmflags 2059 and
    // maxclients 12 come from the default options, so a changed default changes the table below.
    OptionValues options;
    options.setText("Edit5", "c:\\Quake 2");
    options.setText("ComboBox36", "1");
    options.setText("edit9", "My Q2 Server");
    const auto folderExists = [](std::string_view folder) { return folder == "c:\\Quake 2"; };
    const std::string quake2 = driveC() + "/Quake 2";
    struct Case {
        GameEngine engine;
        Arguments arguments;
    };
    const Case cases[] = {
        {GameEngine::Yamagi, {"+set",      "vid_fullscreen",
                              "0",         "+set",
                              "r_mode",    "3",
                              "+set",      "deathmatch",
                              "1",         "+set",
                              "basedir",   "\"" + quake2 + "\"",
                              "+dmflags",  "2059",
                              "+set",      "maxclients",
                              "12",        "+set",
                              "timelimit", "20",
                              "+set",      "fraglimit",
                              "100",       "+gamemap",
                              "Base1",     "+set",
                              "hostname",  "\"My Q2 Server\""}},
        {GameEngine::Q2pro, {"+set",        "vid_fullscreen",
                             "0",           "+set",
                             "deathmatch",  "1",
                             "+set",        "basedir",
                             quake2,        "+dmflags",
                             "2059",        "+set",
                             "maxclients",  "12",
                             "+set",        "timelimit",
                             "20",          "+set",
                             "fraglimit",   "100",
                             "+gamemap",    "Base1",
                             "+set",        "hostname",
                             "My Q2 Server"}},
    };
    for (const Case& c : cases) {
        // The last entry planned is the listen server's, the one with +gamemap. It is copied out,
        // because the list it comes from is gone at the end of this statement.
        const PlannedShortcut entry =
            planEngineStartupShortcuts(options, c.engine, folderExists).back();
        // Both rounds use the same name, so the second engine's launcher has to replace the first
        // one's.
        launchers({probe.string()})
            .writeBeside(shortcut("Q2listenstartup by Tobrix"), entry, "c:\\Quake 2");
        const test::ProbeRun run =
            test::launchAndReadProbe(desktop() / "Q2listenstartup by Tobrix.desktop", root());
        ASSERT_TRUE(run.started);
        EXPECT_EQ(run.arguments, c.arguments) << gameEngineKey(c.engine);
    }
}

TEST_F(GameLaunchersTest, TheDedicatedServerRunsInATerminalAndAMissingGameFolderIsNoPath) {
    // The kind alone decides about the terminal: the listen server above gets Terminal=false, this
    // one Terminal=true.
    PlannedShortcut entry{ShortcutKind::DedicatedServer, "", {"+set", "dedicated", "1"}};
    launchers({"/usr/games/q2pro"})
        .writeBeside(shortcut("Q2dedicatedstartup by Tobrix"), entry, "c:\\nowhere");
    const std::string text = test::readBytes(desktop() / "Q2dedicatedstartup by Tobrix.desktop");
    EXPECT_NE(text.find("\nExec=/usr/games/q2pro +set dedicated 1\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\nTerminal=true\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("\nPath="), std::string::npos) << text;
}

TEST_F(GameLaunchersTest, WithoutAGameProgramNothingIsWritten) {
    const GameLaunchers none(programHostLayout(), std::nullopt);
    EXPECT_FALSE(none.haveGameProgram());
    none.writeBeside(shortcut("Q2startup by Tobrix"), {ShortcutKind::PlainStart, "", {}},
                     "c:\\quake2");
    // An empty folder rules out a file under any name. SetUp has made the desktop, without which
    // is_empty() would throw.
    EXPECT_TRUE(fs::is_empty(desktop()));
}

TEST_F(GameLaunchersTest, ALauncherThatCannotBeWrittenIsReportedByName) {
    // A folder in the launcher's place stops the write even for a user whom file permissions would
    // not stop.
    fs::create_directory(desktop() / "Q2startup by Tobrix.desktop"); // no file can replace it
    try {
        launchers({"/usr/games/quake2"})
            .writeBeside(shortcut("Q2startup by Tobrix"), {ShortcutKind::PlainStart, "", {}},
                         "c:\\quake2");
        ADD_FAILURE() << "no error";
    } catch (const AppError& error) {
        const std::string expected =
            "Cannot write the launcher " + (desktop() / "Q2startup by Tobrix.desktop").string();
        // Only the beginning is compared, so a reason following the file's name may differ between
        // systems.
        EXPECT_EQ(std::string(error.what()).substr(0, expected.size()), expected) << error.what();
    }
}

// Every launcher written is one a desktop takes and starts: desktop-file-validate finds nothing
// and the probe started by gio receives each value whole, in UTF-8, and never a second command.
struct StartCase {
    const char* name;
    Arguments engine; // as the plan gives them (Windows-1252)
    // A function, because drive c: of the test's own home is not known yet when the cases are
    // built.
    std::function<Arguments(const std::string& driveC)> received;
};

// Lets a failing case be reported by its name instead of a dump of its bytes.
std::ostream& operator<<(std::ostream& os, const StartCase& c) {
    return os << c.name;
}

class LaunchersThatStart : public GameLaunchersTest,
                           public ::testing::WithParamInterface<StartCase> {};

TEST_P(LaunchersThatStart, PassTheValidatorAndStartWithEveryValueWhole) {
    // Needed by the case with a semicolon in the folder: a folder that is missing would be left
    // out and nothing would be tested.
    fs::create_directories(hostPath(programHostLayout(), "c:\\g;quit"));
    // The blank needs quoting in an Exec line and the percent sign has a meaning of its own there,
    // so the program's path tries both.
    const fs::path probeFolder = root() / "100% sure";
    fs::create_directories(probeFolder);
    const fs::path probe = test::writeArgumentProbe(probeFolder);
    // A "%" in the program's path as well: the launcher starts it through env.
    const std::optional<GameCommand> game =
        findGameCommand(programHostLayout(), probe.string(), "/usr/bin:/bin", "");
    ASSERT_TRUE(game);
    PlannedShortcut entry{ShortcutKind::ListenServer, "", GetParam().engine};
    const GameLaunchers launchers(programHostLayout(), game);
    // Made first (as a press that checks every launcher before it writes one), then written.
    const std::optional<LauncherFile> made =
        launchers.launcherFor(shortcut("Q2listenstartup by Tobrix"), entry, "c:\\quake2");
    ASSERT_TRUE(made);
    // This has to be looked at before writeBeside: it shows that launcherFor only makes the text
    // and leaves the disk alone.
    EXPECT_FALSE(fs::exists(made->file));
    launchers.writeBeside(shortcut("Q2listenstartup by Tobrix"), entry, "c:\\quake2");

    const fs::path file = desktop() / "Q2listenstartup by Tobrix.desktop";
    EXPECT_EQ(made->file, file);
    // What was checked beforehand must be, byte for byte, what is written.
    EXPECT_EQ(test::readBytes(file), made->text);
    const test::CommandResult validation = test::validateDesktopFile(file);
    EXPECT_EQ(validation.exitCode, 0);
    EXPECT_EQ(validation.output, "") << test::readBytes(file);
    // The probe's folder is given here, not root() as in the tests above, because this probe was
    // written there.
    const test::ProbeRun run = test::launchAndReadProbe(file, probeFolder);
    ASSERT_TRUE(run.started) << test::readBytes(file);
    EXPECT_EQ(run.arguments, GetParam().received(driveC())) << test::readBytes(file);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LaunchersThatStart,
    ::testing::Values(
        StartCase{"Windows1252HostName",
                  {"+set", "hostname", "Caf\xE9 \x80"},
                  [](const std::string&) {
                      // Byte E9 becomes C3 A9 and byte 80, the euro sign in Windows-1252, becomes
                      // E2 82 AC.
                      return Arguments{"+set", "hostname", "Caf\xC3\xA9 \xE2\x82\xAC"};
                  }},
        StartCase{"SemicolonInHostName",
                  {"+set", "hostname", "\"x;set pwned yes\"", "+gamemap", "\"base1;quit\""},
                  [](const std::string&) {
                      // The quotes must survive: the game ends a command at a semicolon outside
                      // quotes, so without them "set pwned yes" would run as a second command.
                      return Arguments{"+set", "hostname", "\"x;set pwned yes\"", "+gamemap",
                                       "\"base1;quit\""};
                  }},
        // An existing folder named with a ";" goes in quotes of its own, as its field's text.
        StartCase{"SemicolonInFolder",
                  {"+set", "basedir", "\"c:\\g;quit\""},
                  [](const std::string& driveC) {
                      return Arguments{"+set", "basedir", "\"" + driveC + "/g;quit\""};
                  }},
        StartCase{"PercentInValue",
                  {"+set", "hostname", "100%", "+set", "maxclients", "%u"},
                  [](const std::string&) {
                      // In an Exec line %u stands for a URL given at the start, so a percent sign
                      // meant as text has to be doubled there to arrive as one.
                      return Arguments{"+set", "hostname", "100%", "+set", "maxclients", "%u"};
                  }}),
    [](const ::testing::TestParamInfo<StartCase>& param) { return std::string(param.param.name); });

// A folder whose name on this computer no argument can carry (reached here through a link, as a
// field's own text holding such a byte is refused before) is refused with the field's caption,
// and nothing is written.
TEST_F(GameLaunchersTest, AFolderNoArgumentCanCarryIsRefusedByItsField) {
    const fs::path driveCFolder = home() / "drive_c";
    // A control character, a double quote, a line break and a lone byte E9, which is not valid
    // UTF-8.
    for (const std::string name : {"q\x01x", "q\"x", "q\nx", "q\xE9x"}) {
        fs::create_directories(driveCFolder / name);
        // Removes the link of the round before, not the folder it leads to; making a link over an
        // existing one would throw. In the first round there is nothing to remove, which is no
        // error.
        fs::remove(driveCFolder / "odd");
        fs::create_directory_symlink(driveCFolder / name, driveCFolder / "odd");
        try {
            launchers({"/usr/games/quake2"})
                .writeBeside(shortcut("Q2startup by Tobrix"),
                             {ShortcutKind::PlainStart, "", {"+set", "basedir", "c:\\odd"}},
                             "c:\\nowhere");
            ADD_FAILURE() << name << " was accepted";
        } catch (const AppError& error) {
            // Comparing the two positions asks for the field's caption to be the first quoted text
            // in the message; a quote further ahead, such as one from the folder's name, fails the
            // test.
            EXPECT_EQ(std::string(error.what()).find("\"Set game directory\" (Edit5, basedir)"),
                      std::string(error.what()).find('"'))
                << error.what();
        }
        EXPECT_FALSE(fs::exists(desktop() / "Q2startup by Tobrix.desktop")) << name;
    }
}

} // namespace
} // namespace setwright
