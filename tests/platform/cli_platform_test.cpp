// setwright-cli's commands that reach the registry, the desktop and saved files, run as a process.
#include "lnkinfo.h"
#include "platform/hive_registry.h"
#include "temp_home.h"

#include <gtest/gtest.h>

namespace setwright {
namespace {

namespace fs = std::filesystem;
using testing::readBytes;
using testing::runLnkinfo;
using testing::shellQuoted;

using Result = testing::CommandResult;

// The arguments are joined to the program's path as they stand, so a caller has to quote what the
// command line would otherwise change, such as the backslashes of a drive path.
Result runCli(const std::string& arguments) {
    return testing::runCommand(std::string(SETWRIGHT_CLI_PATH) + " " + arguments);
}

class CliPlatformTest : public testing::TempHome {};

TEST_F(CliPlatformTest, StartupWriteMakesThePlainStartShortcutOnAFreshHome) {
    Result plan = runCli("startup");
    ASSERT_EQ(plan.exitCode, 0) << plan.output;
    ASSERT_EQ(plan.output.rfind("plain-start\t", 0), 0u) << plan.output;
    // "plain-start" and the tab take 12 bytes and the line feed at the end takes one, hence the
    // 13. With 20 bytes of output, substr(12, 7) keeps bytes 12 to 18.
    const std::string arguments = plan.output.substr(12, plan.output.size() - 13);
    EXPECT_FALSE(fs::exists(hive())); // listing the plan touches nothing

    Result written = runCli("startup --write");
    ASSERT_EQ(written.exitCode, 0) << written.output;
    // Writing prints the same plan as listing, so the arguments cut out above can be compared with
    // those in the shortcut.
    EXPECT_EQ(written.output, plan.output);
    testing::LnkInfo info = runLnkinfo(desktop() / "Q2startup by Tobrix.lnk");
    ASSERT_EQ(info.exitCode, 0) << info.output;
    EXPECT_EQ(info.fields["Local path"], "c:\\quake2\\quake2.exe");
    EXPECT_EQ(info.fields["Working directory"], "c:\\quake2");
    EXPECT_EQ(info.fields["Command line arguments"], arguments);
    EXPECT_FALSE(info.has("Icon location"));

    HiveRegistry registry(layout());
    // The write leaves the outer key behind but must not create the inner one.
    EXPECT_TRUE(registry.keyExists("tobrix"));
    EXPECT_FALSE(registry.keyExists("tobrix\\tobrix"));
}

TEST_F(CliPlatformTest, StartupWriteWritesBothServerShortcutsAndReportsAFailure) {
    const std::string servers = "--set ComboBox35=1 --set ComboBox36=1 ";
    Result written = runCli(servers + "startup --write");
    ASSERT_EQ(written.exitCode, 0) << written.output;
    for (const char* name : {"Q2dedicatedstartup by Tobrix.lnk", "Q2listenstartup by Tobrix.lnk"}) {
        testing::LnkInfo info = runLnkinfo(desktop() / name);
        ASSERT_EQ(info.exitCode, 0) << name << info.output;
        EXPECT_NE(info.fields["Command line arguments"].find("+set dedicated 1"),
                  std::string::npos);
    }

    // A host name that makes the full argument string too long: the first shortcut is refused
    // and the second is not written.
    fs::remove(desktop() / "Q2dedicatedstartup by Tobrix.lnk");
    // Both shortcuts of the first run have to go, or the checks at the end would find the old
    // files.
    fs::remove(desktop() / "Q2listenstartup by Tobrix.lnk");
    // The 1000 letters alone stay below the limit of 1023. It is the rest of the argument string
    // that takes the total past it.
    Result tooLong = runCli(servers + "--set edit9=" + std::string(1000, 'h') + " startup --write");
    EXPECT_EQ(tooLong.exitCode, 1);
    EXPECT_NE(tooLong.output.find("Shortcut arguments are longer than 1023 characters."),
              std::string::npos)
        << tooLong.output;
    EXPECT_FALSE(fs::exists(desktop() / "Q2dedicatedstartup by Tobrix.lnk"));
    EXPECT_FALSE(fs::exists(desktop() / "Q2listenstartup by Tobrix.lnk"));
}

TEST_F(CliPlatformTest, UninstallRemovesTheKeyAndSaysSo) {
    // Creates the key, so that the first uninstall has something to remove.
    ASSERT_EQ(runCli("startup --write").exitCode, 0);
    Result result = runCli("uninstall");
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.output, "Registry values are removed\n");
    EXPECT_FALSE(HiveRegistry(layout()).keyExists("tobrix"));
    // A second run finds no key and still prints the same line.
    EXPECT_EQ(runCli("uninstall").output, "Registry values are removed\n");
}

TEST_F(CliPlatformTest, OutputFilesGoThroughTheSavingCode) {
    fs::create_directories(driveC() / "quake2");
    Result saved = runCli("console -o 'c:\\quake2\\config.cfg'");
    ASSERT_EQ(saved.exitCode, 0) << saved.output;
    std::string bytes = readBytes(driveC() / "quake2" / "config.cfg");
    // "exec alias.cfg" is 14 bytes and the line end two, so the last 16 bytes are exactly the
    // final line.
    EXPECT_EQ(bytes.substr(bytes.size() - 16), "exec alias.cfg\r\n");

    // The parent folder does not exist and is not made on the way, so creating the file fails and
    // the message gives the path as it was passed.
    std::string missing = (root() / "missing" / "alias.cfg").string();
    Result failed = runCli("alias -o " + shellQuoted(missing));
    EXPECT_EQ(failed.exitCode, 1);
    EXPECT_EQ(failed.output, "Cannot create file " + missing + ".\n");
}

} // namespace
} // namespace setwright
