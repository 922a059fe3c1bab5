// setwright-cli's commands that reach the registry, the desktop and saved files, run as a process.
#include "platform/hive_registry.h"
#include "tests/support/desktop_launch.h"
#include "tests/support/lnkinfo.h"
#include "tests/support/temp_home.h"

#include <gtest/gtest.h>

namespace setwright {
namespace {

namespace fs = std::filesystem;
using test::readBytes;
using test::runLnkinfo;
using test::shellQuoted;

using Result = test::CommandResult;

// The command line goes through a shell: callers quote what holds blanks or backslashes, and the
// tests look for messages in the same output text as results.
Result runCli(const std::string& arguments) {
    return test::runCommand(std::string(SETWRIGHT_CLI_PATH) + " " + arguments);
}

// A stand-in game "quake2" comes first in PATH, so "startup --write" also writes its launchers.
class CliPlatformTest : public test::TempHome {
protected:
    void SetUp() override {
        // The base fixture comes first, since the paths below are built from root().
        TempHome::SetUp();
        game_ = root() / "bin" / "quake2";
        test::writeBytes(game_, "#!/bin/sh\n");
        fs::permissions(game_, fs::perms::owner_all);
        // The old PATH is kept behind the new folder so that tools such as desktop-file-validate
        // are still found. getenv returns null when PATH is not set, and a null pointer must not
        // reach the string.
        const char* path = std::getenv("PATH");
        remember("PATH", (root() / "bin").string() + ":" + (path ? path : ""));
    }
    const fs::path& game() const { return game_; }

private:
    fs::path game_;
};

TEST_F(CliPlatformTest, StartupWriteWritesALauncherBesideEachShortcut) {
    const std::string servers = "--set ComboBox35=1 --set ComboBox36=1 --set edit9='My Q2 Server' ";
    Result written = runCli(servers + "startup --write");
    ASSERT_EQ(written.exitCode, 0) << written.output;
    for (const char* name : {"Q2dedicatedstartup by Tobrix", "Q2listenstartup by Tobrix"}) {
        const fs::path launcher = desktop() / (std::string(name) + ".desktop");
        ASSERT_TRUE(fs::exists(launcher)) << name;
        const std::string text = readBytes(launcher);
        EXPECT_NE(text.find("\nExec=" + game().string() + " "), std::string::npos) << text;
        EXPECT_NE(text.find(" +set hostname \"\\\\\"My Q2 Server\\\\\"\""), std::string::npos)
            << text;
        EXPECT_EQ(text.find("cddir"), std::string::npos) << text; // d:\install\data is not here
        EXPECT_EQ(test::validateDesktopFile(launcher).output, "");
    }

    // Another program for one run; the stored choice (none) is not changed by it.
    const fs::path other = root() / "other" / "q2pro";
    test::writeBytes(other, "#!/bin/sh\n");
    fs::permissions(other, fs::perms::owner_all);
    ASSERT_EQ(runCli("--game-program " + shellQuoted(other.string()) + " startup --write").exitCode,
              0);
    EXPECT_NE(readBytes(desktop() / "Q2startup by Tobrix.desktop").find("\nExec=" + other.string()),
              std::string::npos);
    EXPECT_FALSE(HiveRegistry(layout()).readValue("tobrix", "GameProgram"));
}

TEST_F(CliPlatformTest, AMissingGameProgramStopsTheCommandAndNoneFoundIsSaidOnce) {
    // The program named on the command line is looked for before anything is written: the run
    // fails and even the plain shortcut is absent.
    Result missing = runCli("--game-program no-such-engine --set ComboBox36=1 startup --write");
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_NE(missing.output.find("Cannot find the game program 'no-such-engine'"),
              std::string::npos)
        << missing.output;
    EXPECT_FALSE(fs::exists(desktop() / "Q2startup by Tobrix.lnk"));

    remember("PATH", (root() / "empty").string());
    Result none = runCli("--set ComboBox36=1 startup --write");
    ASSERT_EQ(none.exitCode, 0) << none.output;
    EXPECT_TRUE(fs::exists(desktop() / "Q2startup by Tobrix.lnk"));
    EXPECT_TRUE(fs::exists(desktop() / "Q2listenstartup by Tobrix.lnk"));
    EXPECT_FALSE(fs::exists(desktop() / "Q2startup by Tobrix.desktop"));
    const std::string said = "No launchers were written beside the shortcuts";
    const std::size_t first = none.output.find(said);
    // This check has to stand beside the next one. If the note were missing, first would be npos,
    // first + 1 would wrap to 0, and the search for a second note would find nothing and pass.
    EXPECT_NE(first, std::string::npos) << none.output;
    EXPECT_EQ(none.output.find(said, first + 1), std::string::npos) << none.output;
}

// All or nothing, and no launcher left with an old setup: a host name that makes the listen
// server's arguments too long leaves the plain start as it was; without a game program any more,
// the old launchers go and the message says so, naming the option that names one.
TEST_F(CliPlatformTest, StartupWriteRewritesEverythingOrNothingAndLeavesNoOldLauncher) {
    ASSERT_EQ(runCli("--set ComboBox36=1 --set edit9=OldName startup --write").exitCode, 0);
    const fs::path plain = desktop() / "Q2startup by Tobrix.lnk";
    const fs::path plainLauncher = desktop() / "Q2startup by Tobrix.desktop";
    const std::string shortcutBefore = readBytes(plain);
    const std::string launcherBefore = readBytes(plainLauncher);

    Result tooLong = runCli("--set ComboBox36=1 --set Edit5='c:\\games\\quake2' --set edit9=" +
                            std::string(1000, 'h') + " startup --write");
    EXPECT_EQ(tooLong.exitCode, 1);
    EXPECT_NE(tooLong.output.find("Shortcut arguments are longer than 1023 characters."),
              std::string::npos)
        << tooLong.output;
    EXPECT_EQ(readBytes(plain), shortcutBefore);
    EXPECT_EQ(readBytes(plainLauncher), launcherBefore);

    const std::string path = std::getenv("PATH");
    remember("PATH", (root() / "empty").string());
    Result none = runCli("--set ComboBox36=1 --set edit9=NewName startup --write");
    remember("PATH", path); // lnkinfo is found again
    ASSERT_EQ(none.exitCode, 0) << none.output;
    EXPECT_NE(runLnkinfo(desktop() / "Q2listenstartup by Tobrix.lnk")
                  .fields["Command line arguments"]
                  .find("NewName"),
              std::string::npos);
    EXPECT_FALSE(fs::exists(plainLauncher));
    EXPECT_FALSE(fs::exists(desktop() / "Q2listenstartup by Tobrix.desktop"));
    EXPECT_NE(none.output.find(
                  "No launchers were written beside the shortcuts: no game program was found. "
                  "Name one with --game-program. The launchers written beside them before were "
                  "removed, so that none starts the old setup: Q2startup by Tobrix.desktop, "
                  "Q2listenstartup by Tobrix.desktop.\n"),
              std::string::npos)
        << none.output;
}

TEST_F(CliPlatformTest, StartupWriteMakesThePlainStartShortcutOnAFreshHome) {
    Result plan = runCli("startup");
    ASSERT_EQ(plan.exitCode, 0) << plan.output;
    ASSERT_EQ(plan.output.rfind("plain-start\t", 0), 0u) << plan.output;
    // "plain-start" and its tab are 12 characters and the line feed at the end is one more, hence
    // 12 and size - 13. What is left is the argument string with doubled backslashes.
    std::string arguments = plan.output.substr(12, plan.output.size() - 13);
    // After one backslash of a pair is erased, at stands on the other, and the search goes on
    // behind it. So d:\\install becomes d:\install, and four backslashes in a row become two, not
    // one.
    for (std::size_t at = arguments.find("\\\\"); at != std::string::npos;
         at = arguments.find("\\\\", at + 1))
        arguments.erase(at, 1);       // the listing doubles every backslash
    EXPECT_FALSE(fs::exists(hive())); // listing the plan touches nothing

    Result written = runCli("startup --write");
    ASSERT_EQ(written.exitCode, 0) << written.output;
    // With --write the command prints the same listing as without it, so the listing can serve as
    // the expected value for the shortcut read back below.
    EXPECT_EQ(written.output, plan.output);
    test::LnkInfo info = runLnkinfo(desktop() / "Q2startup by Tobrix.lnk");
    ASSERT_EQ(info.exitCode, 0) << info.output;
    EXPECT_EQ(info.fields["Local path"], "c:\\quake2\\quake2.exe");
    EXPECT_EQ(info.fields["Working directory"], "c:\\quake2");
    EXPECT_EQ(info.fields["Command line arguments"], arguments);
    EXPECT_FALSE(info.has("Icon location"));

    // Writing the shortcut also creates the program's key, but not a second key of the same name
    // inside it.
    HiveRegistry registry(layout());
    EXPECT_TRUE(registry.keyExists("tobrix"));
    EXPECT_FALSE(registry.keyExists("tobrix\\tobrix"));
}

TEST_F(CliPlatformTest, StartupWriteWritesBothServerShortcutsAndReportsAFailure) {
    const std::string servers = "--set ComboBox35=1 --set ComboBox36=1 ";
    Result written = runCli(servers + "startup --write");
    ASSERT_EQ(written.exitCode, 0) << written.output;
    // Only the dedicated server is a dedicated one.
    for (const auto& [name, dedicated] : {std::pair{"Q2dedicatedstartup by Tobrix.lnk", true},
                                          std::pair{"Q2listenstartup by Tobrix.lnk", false}}) {
        // The file is read back with an outside tool, and the flag says whether "+set dedicated 1"
        // must be among its arguments.
        test::LnkInfo info = runLnkinfo(desktop() / name);
        ASSERT_EQ(info.exitCode, 0) << name << info.output;
        EXPECT_EQ(info.fields["Command line arguments"].find("+set dedicated 1") !=
                      std::string::npos,
                  dedicated)
            << name;
    }

    // A host name that makes the full argument string too long: the first shortcut is refused
    // and the second is not written.
    fs::remove(desktop() / "Q2dedicatedstartup by Tobrix.lnk");
    // Both shortcuts of the first run have to go, or the checks for absent files at the end would
    // find the old ones.
    fs::remove(desktop() / "Q2listenstartup by Tobrix.lnk");
    // The name takes 1000 of the 1023 characters allowed, and the options in front of it need far
    // more than the 23 that are left.
    Result tooLong = runCli(servers + "--set edit9=" + std::string(1000, 'h') + " startup --write");
    EXPECT_EQ(tooLong.exitCode, 1);
    EXPECT_NE(tooLong.output.find("Shortcut arguments are longer than 1023 characters."),
              std::string::npos)
        << tooLong.output;
    EXPECT_FALSE(fs::exists(desktop() / "Q2dedicatedstartup by Tobrix.lnk"));
    EXPECT_FALSE(fs::exists(desktop() / "Q2listenstartup by Tobrix.lnk"));
}

TEST_F(CliPlatformTest, UninstallRemovesTheKeyAndSaysSo) {
    ASSERT_EQ(runCli("startup --write").exitCode, 0);
    Result result = runCli("uninstall");
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.output, "Registry values are removed\n");
    EXPECT_FALSE(HiveRegistry(layout()).keyExists("tobrix"));
    // A second run finds no key to remove and still gives the same message.
    EXPECT_EQ(runCli("uninstall").output, "Registry values are removed\n");
}

TEST_F(CliPlatformTest, OutputFilesGoThroughTheSavingCode) {
    // Saving does not make missing folders, as the second half of this test shows, so the target
    // folder is made first.
    fs::create_directories(driveC() / "quake2");
    Result saved = runCli("console -o 'c:\\quake2\\config.cfg'");
    ASSERT_EQ(saved.exitCode, 0) << saved.output;
    std::string bytes = readBytes(driveC() / "quake2" / "config.cfg");
    // "exec alias.cfg" and its line end are 14 + 2 = 16 bytes, so this compares the very end of
    // the file. Were the file shorter, substr would throw.
    EXPECT_EQ(bytes.substr(bytes.size() - 16), "exec alias.cfg\r\n");

    std::string missing = (root() / "missing" / "alias.cfg").string();
    Result failed = runCli("alias -o " + shellQuoted(missing));
    EXPECT_EQ(failed.exitCode, 1);
    EXPECT_EQ(failed.output, "Cannot create file " + missing + ".\n");
}

TEST_F(CliPlatformTest, ArgumentsAreTakenInTheLocalesEncodingAndOutputFilesAsTyped) {
    const std::string utf8 = "LC_ALL=C.UTF-8 ";
    fs::create_directories(driveC() / "quake2");
    struct Case {
        std::string command;
        fs::path file;
        std::string needle; // what the file must hold
    };
    // A locale in front of a command holds for that run alone. Each case pairs the bytes typed
    // with the file name and the content they must lead to.
    const Case cases[] = {
        // A host file keeps the name it was typed with.
        {utf8 + SETWRIGHT_CLI_PATH " 3dfx -o " + shellQuoted((root() / "caf\xC3\xA9.bat").string()),
         root() / "caf\xC3\xA9.bat", "SET FX_GLIDE_SWAPINTERVAL"},
        // A field's text in UTF-8 becomes Windows-1252; what it cannot hold becomes "?". (With
        // its blank it travels in quotes of its own; the listing writes a backslash as \\.)
        {utf8 + SETWRIGHT_CLI_PATH " --set 'Edit4=caf\xC3\xA9 \xD0\xA0' startup -o " +
             shellQuoted((root() / "a.txt").string()),
         root() / "a.txt", "+set cddir \"\\\\\"caf\xE9 ?\\\\\"\" "},
        // A drive path goes through drive c:, its name in Windows-1252 made UTF-8 there once.
        {utf8 + SETWRIGHT_CLI_PATH " console -o 'c:\\quake2\\caf\xC3\xA9.cfg'",
         driveC() / "quake2" / "caf\xC3\xA9.cfg", "exec alias.cfg"},
        // The C locale takes the bytes as they are.
        {"LC_ALL=C " SETWRIGHT_CLI_PATH " --set 'Edit4=caf\xE9' startup -o " +
             shellQuoted((root() / "c.txt").string()),
         root() / "c.txt", "+set cddir caf\xE9 "},
    };
    for (const Case& c : cases) {
        Result result = test::runCommand(c.command);
        ASSERT_EQ(result.exitCode, 0) << c.command << "\n" << result.output;
        EXPECT_NE(readBytes(c.file).find(c.needle), std::string::npos) << c.command;
    }
    // C3 A9 read as Windows-1252 is two characters, and turning those into UTF-8 gives C3 83 C2
    // A9. A file of that name would mean the typed name had been converted although it was UTF-8
    // already.
    EXPECT_FALSE(fs::exists(root() / "caf\xC3\x83\xC2\xA9.bat")); // never converted twice
}

TEST_F(CliPlatformTest, DotsAtTheRootOfDriveCDoNotReachTheProgramsOwnFiles) {
    // This run creates the registry file, so there is something to compare after the save.
    ASSERT_EQ(runCli("startup --write").exitCode, 0);
    const std::string hiveBefore = readBytes(hive());
    // The ".." at the root of the drive leads nowhere: the file lands in the drive's own root
    // folder and the registry file keeps its bytes.
    Result saved = runCli("console -o 'c:\\..\\user.reg'");
    ASSERT_EQ(saved.exitCode, 0) << saved.output;
    EXPECT_EQ(readBytes(hive()), hiveBefore);
    EXPECT_NE(readBytes(driveC() / "user.reg").find("exec alias.cfg"), std::string::npos);
}

TEST_F(CliPlatformTest, UninstallThatCannotRemoveTheKeySaysWhyAndFails) {
    ASSERT_EQ(runCli("startup --write").exitCode, 0);
    const std::string before = readBytes(hive());
    // The lock file being a folder makes every change fail (root ignores permission bits).
    fs::remove(home() / "user.reg.lock");
    // The first run may have left a lock file, and a folder cannot be made while a file has its
    // name, hence the removal before this.
    fs::create_directory(home() / "user.reg.lock");
    Result result = runCli("uninstall");
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.output.find("Registry values are removed"), std::string::npos)
        << result.output;
    EXPECT_NE(result.output.find("The registry key tobrix could not be removed: Cannot lock the "
                                 "registry file " +
                                 hive().string()),
              std::string::npos)
        << result.output;
    // A failed removal must leave the registry file byte for byte as it was.
    EXPECT_EQ(readBytes(hive()), before);
}

TEST_F(CliPlatformTest, AHiveTooDeepToHoldIsAnErrorNotACrash) {
    std::string deep = "REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\tobrix]\r\n[HKEY_CURRENT_USER";
    for (int i = 0; i < 100000; ++i)
        deep += "\\k";
    test::writeBytes(hive(), deep + "]\r\n");
    Result result = runCli("uninstall");
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.output.find("line 4: the key is nested more than 512 levels deep."),
              std::string::npos)
        << result.output.substr(0, 300);
}

TEST_F(CliPlatformTest, TheStartupListingCannotBeForgedByAFieldsText) {
    // A backslash is listed escaped, on the one line of its shortcut.
    Result result = runCli("--set 'Edit4=q\\x\\n' startup");
    ASSERT_EQ(result.exitCode, 0) << result.output;
    EXPECT_EQ(result.output.find('\n'), result.output.size() - 1) << result.output; // one line
    EXPECT_NE(result.output.find("q\\\\x\\\\n"), std::string::npos) << result.output;
    // A line break or a tab never reaches the game, nor the listing: the value is refused.
    result = runCli("--set \"$(printf 'Edit4=q\\x\\n\\tlisten-server\\tforged')\" startup");
    EXPECT_EQ(result.exitCode, 1) << result.output;
    EXPECT_EQ(result.output.find('\n'), result.output.size() - 1) << result.output; // one line
    EXPECT_EQ(result.output.rfind("The field \"Set Cd directory\" (Edit4, cddir) holds a line "
                                  "break",
                                  0),
              0u)
        << result.output;
}

TEST_F(CliPlatformTest, ADesktopWindows1252CannotSpellGetsTheShortcuts) {
    // Neither character exists in Windows-1252, so a path taken through that encoding would lose
    // its name. The test does not create the folder; the program has to make it under the right
    // name.
    const fs::path desktop = root() / "\xE6\xA1\x8C\xE9\x9D\xA2"; // Chinese
    test::writeBytes(root() / "config" / "user-dirs.dirs",
                     "XDG_DESKTOP_DIR=\"" + desktop.string() + "\"\n");
    Result written = runCli("startup --write");
    ASSERT_EQ(written.exitCode, 0) << written.output;
    // The odd folder affects where the shortcut is stored, not what it points to.
    test::LnkInfo info = runLnkinfo(desktop / "Q2startup by Tobrix.lnk");
    ASSERT_EQ(info.exitCode, 0) << info.output;
    EXPECT_EQ(info.fields["Local path"], "c:\\quake2\\quake2.exe");
    // No folder of another name was made (bin holds the fixture's stand-in game).
    for (const auto& entry : fs::directory_iterator(root()))
        EXPECT_TRUE(entry.path().filename() == desktop.filename() ||
                    entry.path().filename() == "config" || entry.path().filename() == "setwright" ||
                    entry.path().filename() == "bin")
            << entry.path();
}

TEST_F(CliPlatformTest, AFileSizeLimitEndsAWriteWithAnErrorAndNoTemporaryFile) {
    const fs::path folder = root() / "out";
    fs::create_directories(folder);
    // The limit is one block, 512 or 1024 bytes depending on the shell, and the 2000 characters
    // exceed both. Going over it raises a signal that ends a process by default, so exit code 1
    // with a message means the program outlived it.
    Result result = test::runCommand(
        "ulimit -f 1 && " SETWRIGHT_CLI_PATH " --set Edit4=" + std::string(2000, 'x') +
        " startup -o " + shellQuoted((folder / "listing.txt").string()));
    EXPECT_EQ(result.exitCode, 1) << result.output;
    EXPECT_EQ(result.output, "Stream write error.\n");
    // An empty folder rules out a partly written listing as well as a temporary file.
    EXPECT_TRUE(fs::is_empty(folder));
}

// Values stored by hand in the hive that would carry a line break or another control byte into a
// shortcut, a folder name or a launcher: refused with a message naming what holds it, nothing
// written. The hive's own escapes ("\\r", "\\n") are how a hand or another program stores them.
struct HostileStoredValue {
    const char* name;
    const char* key;
    const char* value;
    std::string storedText; // the REGEDIT4 string as it stands in the file
    std::string message;    // how the error begins
};

std::ostream& operator<<(std::ostream& os, const HostileStoredValue& c) {
    return os << c.name;
}

class HostileStoredValues : public CliPlatformTest,
                            public ::testing::WithParamInterface<HostileStoredValue> {};

TEST_P(HostileStoredValues, AreRefusedAndNothingIsWritten) {
    ASSERT_EQ(runCli("startup --write").exitCode, 0); // the hive and the first shortcuts
    fs::remove(desktop() / "Q2startup by Tobrix.lnk");
    fs::remove(desktop() / "Q2startup by Tobrix.desktop");
    const fs::path oddProgram = root() / "bin" / "odd\nprogram";
    test::writeBytes(oddProgram, "#!/bin/sh\n");
    fs::permissions(oddProgram, fs::perms::owner_all);
    auto withRoot = [this](std::string text) {
        for (std::size_t at = text.find("ROOT"); at != std::string::npos; at = text.find("ROOT"))
            text.replace(at, 4, root().string());
        return text;
    };
    std::string text = readBytes(hive());
    text += std::string("\r\n[HKEY_CURRENT_USER\\") + GetParam().key + "]\r\n\"" +
            GetParam().value + "\"=\"" + withRoot(GetParam().storedText) + "\"\r\n";
    test::writeBytes(hive(), text);

    const Result result = runCli("startup --write");
    EXPECT_EQ(result.exitCode, 1) << result.output;
    EXPECT_EQ(result.output.rfind(withRoot(GetParam().message), 0), 0u) << result.output;
    EXPECT_FALSE(fs::exists(desktop() / "Q2startup by Tobrix.lnk"));
    EXPECT_FALSE(fs::exists(desktop() / "Q2startup by Tobrix.desktop"));
    EXPECT_FALSE(fs::exists(root() / "De\nsk"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HostileStoredValues,
    ::testing::Values(
        HostileStoredValue{"IconFileWithALineBreak", "tobrix\\tobrix", "fileico",
                           "c:\\\\games\\\\Tobrix\\\\q2ico.ico\\r\\nX",
                           "Shortcut icon file holds a line break or another control character"},
        HostileStoredValue{"DesktopWithALineBreak",
                           "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders",
                           "Desktop", "ROOT/De\\nsk",
                           "Cannot find the desktop folder ROOT/De\nsk: a file name cannot hold "
                           "control characters"},
        HostileStoredValue{"GameProgramWithALineBreak", "tobrix", "GameProgram",
                           "ROOT/bin/odd\\nprogram",
                           "The game program ROOT/bin/odd\nprogram has a name that is not UTF-8 "
                           "text or holds a control character"}),
    [](const ::testing::TestParamInfo<HostileStoredValue>& param) {
        return std::string(param.param.name);
    });

} // namespace
} // namespace setwright
