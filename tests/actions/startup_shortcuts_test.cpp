// "Make startup icon" / "startup --write": the plan written in order, all of it checked before the
// first file, and no launcher left behind with an old setup.
#include "actions/app/program_layout.h"
#include "actions/startup_shortcuts.h"
#include "model/app_error.h"
#include "model/option_values.h"
#include "platform/hive_registry.h"
#include "tests/support/lnkinfo.h"
#include "tests/support/temp_home.h"

#include <functional>
#include <gtest/gtest.h>

namespace setwright {
namespace {

namespace fs = std::filesystem;
using test::readBytes;
using test::runLnkinfo;

// One run: the registry, the stored state and the shortcut writer, as the program's start makes
// them, with a stand-in game program in a folder of its own (the only one searched).
class StartupShortcutsTest : public test::TempHome {
protected:
    void SetUp() override {
        TempHome::SetUp();
        layout_ = programHostLayout();
        layout_.programSearchPath = (root() / "empty").string();
        registry_.emplace(layout_);
        stored_.emplace(*registry_);
        shellLink_.emplace(*registry_, layout_);
        game_ = root() / "bin" / "quake2";
        test::writeBytes(game_, "#!/bin/sh\n");
        fs::permissions(game_, fs::perms::owner_all);
    }

    // The message of the AppError the press ends with, "" when it ends well.
    std::string press(const std::vector<PlannedShortcut>& plan,
                      const std::optional<std::string>& program = std::nullopt,
                      const std::string& gameFolder = "c:\\quake2") {
        try {
            answer_ = writePlannedShortcuts(layout_, *stored_, *shellLink_, plan, gameFolder,
                                            program, std::nullopt);
        } catch (const AppError& error) {
            return error.what();
        }
        return "";
    }
    std::string pressWith(const OptionValues& options, const std::optional<std::string>& program) {
        try {
            answer_ = makeStartupShortcuts(layout_, *stored_, *shellLink_, options, program,
                                           std::nullopt);
        } catch (const AppError& error) {
            return error.what();
        }
        return "";
    }
    bool keyExists(const std::string& key) { return HiveRegistry(layout_).keyExists(key); }
    std::string program() const { return game_.string(); }
    fs::path onDesktop(const std::string& name) const { return desktop() / name; }

    HostLayout layout_;
    std::optional<HiveRegistry> registry_;
    std::optional<StoredState> stored_;
    std::optional<PBShellLink> shellLink_;
    StartupShortcutsAnswer answer_;
    fs::path game_;
};

const PlannedShortcut dedicated{
    ShortcutKind::DedicatedServer, "+set dedicated 1", {"+set", "dedicated", "1"}};
const PlannedShortcut listen{
    ShortcutKind::ListenServer, "+set dedicated 0", {"+set", "dedicated", "0"}};

TEST_F(StartupShortcutsTest, ThePlanIsWrittenInOrderWithALauncherBesideEach) {
    StoredState(*registry_).openStore().writeString("fileico", "c:\\games\\Tobrix\\q2ico.ico");
    EXPECT_EQ(press({dedicated, listen}, program(), "c:\\quake2\\"), "");
    for (const auto& [name, arguments] :
         {std::pair{"Q2dedicatedstartup by Tobrix", "+set dedicated 1"},
          std::pair{"Q2listenstartup by Tobrix", "+set dedicated 0"}}) {
        test::LnkInfo info = runLnkinfo(onDesktop(std::string(name) + ".lnk"));
        ASSERT_EQ(info.exitCode, 0) << name << info.output;
        EXPECT_EQ(info.fields["Local path"], "c:\\quake2\\\\quake2.exe");
        EXPECT_EQ(info.fields["Working directory"], "c:\\quake2\\");
        EXPECT_EQ(info.fields["Command line arguments"], arguments);
        EXPECT_EQ(info.fields["Icon location"], "c:\\games\\Tobrix\\q2ico.ico");
        EXPECT_NE(readBytes(onDesktop(std::string(name) + ".desktop"))
                      .find("\nExec=" + game_.string() + " " + arguments + "\n"),
                  std::string::npos)
            << name;
    }
    EXPECT_EQ(shellLink_->arguments(), "+set dedicated 0"); // the settings persist
    EXPECT_EQ(answer_.written, (std::vector<PlannedShortcut>{dedicated, listen}));
    EXPECT_FALSE(answer_.noGameProgram);
    EXPECT_EQ(startupNotice(answer_, "Name one."), "");
    ASSERT_TRUE(stored_->heldStore()); // the store opened last is kept
}

TEST_F(StartupShortcutsTest, AnEmptyPlanOpensNoStoreAndWritesNothing) {
    EXPECT_EQ(press({}, program()), "");
    EXPECT_FALSE(stored_->heldStore());
    EXPECT_FALSE(keyExists("tobrix"));
    EXPECT_FALSE(fs::exists(desktop()));
    EXPECT_EQ(startupNotice(answer_, "Name one."), "");
}

TEST_F(StartupShortcutsTest, AFailedShortcutEndsThePressBeforeAnythingIsWritten) {
    const PlannedShortcut tooLong{ShortcutKind::DedicatedServer, std::string(1024, 'a'), {}};
    EXPECT_EQ(press({tooLong, listen}, program()),
              "Shortcut arguments are longer than 1023 characters");
    EXPECT_FALSE(fs::exists(onDesktop("Q2dedicatedstartup by Tobrix.lnk")));
    EXPECT_FALSE(fs::exists(onDesktop("Q2listenstartup by Tobrix.lnk")));
    EXPECT_TRUE(keyExists("tobrix")); // the store was opened for the first entry
    EXPECT_FALSE(keyExists("tobrix\\tobrix"));
}

// A press whose second shortcut is refused leaves the first as the last press wrote it: one
// "Make startup icon" rewrites all of its shortcuts and launchers, or none.
TEST_F(StartupShortcutsTest, ARefusalOfALaterShortcutLeavesTheEarlierOnesAsTheyWere) {
    const PlannedShortcut plain{ShortcutKind::PlainStart, "+set game ctf", {"+set", "game", "ctf"}};
    ASSERT_EQ(press({plain}, program()), "");
    const std::string shortcutBefore = readBytes(onDesktop("Q2startup by Tobrix.lnk"));
    const std::string launcherBefore = readBytes(onDesktop("Q2startup by Tobrix.desktop"));

    const PlannedShortcut newPlain{
        ShortcutKind::PlainStart, "+set game dm", {"+set", "game", "dm"}};
    const PlannedShortcut tooLong{ShortcutKind::ListenServer, std::string(1024, 'h'), {}};
    EXPECT_EQ(press({newPlain, tooLong}, program()),
              "Shortcut arguments are longer than 1023 characters");
    EXPECT_EQ(readBytes(onDesktop("Q2startup by Tobrix.lnk")), shortcutBefore);
    EXPECT_EQ(readBytes(onDesktop("Q2startup by Tobrix.desktop")), launcherBefore);
    EXPECT_FALSE(fs::exists(onDesktop("Q2listenstartup by Tobrix.lnk")));
    EXPECT_FALSE(fs::exists(onDesktop("Q2listenstartup by Tobrix.desktop")));
}

// A launcher that refuses its folder (a host name holding a double quote, which no engine argument
// can carry) refuses the press before its shortcut is written.
TEST_F(StartupShortcutsTest, ARefusedLauncherLeavesItsShortcutUnwritten) {
    const fs::path quoted = root() / "q\"uote";
    fs::create_directories(quoted);
    fs::create_directory_symlink(quoted, driveC() / "linked");
    const PlannedShortcut plain{
        ShortcutKind::PlainStart, "+set basedir c:\\linked", {"+set", "basedir", "c:\\linked"}};
    const std::string refused = press({plain, listen}, program());
    EXPECT_NE(refused.find("basedir"), std::string::npos) << refused;
    EXPECT_FALSE(fs::exists(onDesktop("Q2startup by Tobrix.lnk")));
    EXPECT_FALSE(fs::exists(onDesktop("Q2startup by Tobrix.desktop")));
    EXPECT_FALSE(fs::exists(onDesktop("Q2listenstartup by Tobrix.lnk")));
}

// The same through the fields: a host name that makes only the listen server's full arguments too
// long refuses the press before the plain-start shortcut is rewritten.
TEST_F(StartupShortcutsTest, FieldsThatMakeOneShortcutTooLongWriteNone) {
    OptionValues options;
    options.setText("ComboBox36", "1");
    ASSERT_EQ(pressWith(options, program()), "");
    const std::string shortcutBefore = readBytes(onDesktop("Q2startup by Tobrix.lnk"));
    const std::string launcherBefore = readBytes(onDesktop("Q2startup by Tobrix.desktop"));
    fs::remove(onDesktop("Q2listenstartup by Tobrix.lnk"));

    options.setText("Edit5", "c:\\games\\quake2");
    options.setText("edit9", std::string(1000, 'h'));
    EXPECT_EQ(pressWith(options, program()), "Shortcut arguments are longer than 1023 characters");
    EXPECT_EQ(readBytes(onDesktop("Q2startup by Tobrix.lnk")), shortcutBefore);
    EXPECT_EQ(readBytes(onDesktop("Q2startup by Tobrix.desktop")), launcherBefore);
    EXPECT_FALSE(fs::exists(onDesktop("Q2listenstartup by Tobrix.lnk")));

    // A named program that is not there writes nothing either.
    options.setText("edit9", "");
    EXPECT_EQ(pressWith(options, (root() / "nowhere" / "quake2").string()),
              "Cannot find the game program '" + (root() / "nowhere" / "quake2").string() +
                  "' (a command in PATH or a full path)");
    EXPECT_EQ(readBytes(onDesktop("Q2startup by Tobrix.lnk")), shortcutBefore);
}

// Rewritten shortcuts without a game program to write launchers for: the launchers an earlier
// press wrote beside them would start the old setup, so they go, and the notice names them.
TEST_F(StartupShortcutsTest, LaunchersThatCannotBeRewrittenAreRemovedAndNamed) {
    const PlannedShortcut plain{
        ShortcutKind::PlainStart, "+set hostname OldName", {"+set", "hostname", "OldName"}};
    ASSERT_EQ(press({plain, listen}, program()), "");
    ASSERT_TRUE(fs::exists(onDesktop("Q2startup by Tobrix.desktop")));
    ASSERT_TRUE(fs::exists(onDesktop("Q2listenstartup by Tobrix.desktop")));

    const PlannedShortcut renamed{
        ShortcutKind::PlainStart, "+set hostname NewName", {"+set", "hostname", "NewName"}};
    ASSERT_EQ(press({renamed, listen}), ""); // nothing named, stored or found in PATH
    EXPECT_EQ(runLnkinfo(onDesktop("Q2startup by Tobrix.lnk")).fields["Command line arguments"],
              "+set hostname NewName");
    EXPECT_FALSE(fs::exists(onDesktop("Q2startup by Tobrix.desktop")));
    EXPECT_FALSE(fs::exists(onDesktop("Q2listenstartup by Tobrix.desktop")));
    EXPECT_TRUE(answer_.noGameProgram);
    EXPECT_EQ(answer_.removedLaunchers,
              (std::vector<std::string>{"Q2startup by Tobrix.desktop",
                                        "Q2listenstartup by Tobrix.desktop"}));
    EXPECT_EQ(startupNotice(answer_, "Name one."),
              "No launchers were written beside the shortcuts: no game program was found. Name "
              "one. The launchers written beside them before were removed, so that none starts "
              "the old setup: Q2startup by Tobrix.desktop, Q2listenstartup by Tobrix.desktop.");

    // Once they are gone there is nothing more to remove; a folder of that name is no launcher.
    fs::create_directories(onDesktop("Q2startup by Tobrix.desktop"));
    ASSERT_EQ(press({renamed}), "");
    EXPECT_TRUE(answer_.removedLaunchers.empty());
    EXPECT_TRUE(fs::is_directory(onDesktop("Q2startup by Tobrix.desktop")));
    EXPECT_EQ(startupNotice(answer_, "Name one."),
              "No launchers were written beside the shortcuts: no game program was found. Name "
              "one.");
}

TEST_F(StartupShortcutsTest, TheStoredGameProgramIsUsedWhenNoneIsNamed) {
    stored_->storeGameProgram(game_.string());
    ASSERT_EQ(press({listen}), "");
    EXPECT_FALSE(answer_.noGameProgram);
    EXPECT_TRUE(fs::exists(onDesktop("Q2listenstartup by Tobrix.desktop")));
}

TEST_F(StartupShortcutsTest, AfterUninstallThePressMakesTheEmptyKeyAgain) {
    StoredState(*registry_).openStore().writeString("fileico", "c:\\i.ico");
    ASSERT_EQ(stored_->removeProgramKey(), std::nullopt);
    EXPECT_EQ(press({{ShortcutKind::PlainStart, "+set game ctf", {}}}), "");
    EXPECT_TRUE(keyExists("tobrix"));
    EXPECT_FALSE(keyExists("tobrix\\tobrix"));
    ASSERT_TRUE(stored_->heldStore());
    test::LnkInfo info = runLnkinfo(onDesktop("Q2startup by Tobrix.lnk"));
    EXPECT_EQ(info.fields["Local path"], "c:\\quake2\\quake2.exe");
    EXPECT_FALSE(info.has("Icon location"));
}

TEST_F(StartupShortcutsTest, ANumericIconValueEndsThePress) {
    test::writeBytes(hive(), "REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\tobrix\\tobrix]\r\n"
                             "\"filename\"=\"c:\\\\games\\\\Tobrix\\\\Q2SKULL.avi\"\r\n"
                             "\"fileico\"=dword:00000001\r\n");
    EXPECT_EQ(press({{ShortcutKind::PlainStart, "+set game ctf", {}}}),
              "Invalid data type for 'fileico'");
    EXPECT_FALSE(fs::exists(onDesktop("Q2startup by Tobrix.lnk")));
}

} // namespace
} // namespace setwright
