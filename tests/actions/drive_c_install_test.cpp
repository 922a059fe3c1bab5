#include "actions/app/program_layout.h"
#include "actions/drive_c_install.h"
#include "actions/install_data.h"
#include "model/app_error.h"
#include "tests/support/temp_home.h"

#include <chrono>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace setwright {
namespace {

namespace fs = std::filesystem;
using test::readBytes;
using test::writeBytes;

class DriveCInstallTest : public test::TempHome {};

TEST_F(DriveCInstallTest, FirstUseOfDriveCMakesItWithTheInstallData) {
    fs::path clip = hostPath(programHostLayout(), "c:\\games\\Tobrix\\Q2SKULL.avi");
    ASSERT_TRUE(fs::is_symlink(home() / "dosdevices" / "c:"));
    EXPECT_TRUE(fs::equivalent(home() / "dosdevices" / "c:", driveC()));
    ASSERT_FALSE(installDataFiles().empty());
    for (const InstallDataFile& file : installDataFiles()) {
        std::string bytes = readBytes(driveC() / "games" / "Tobrix" / std::string(file.name));
        EXPECT_EQ(bytes,
                  std::string(reinterpret_cast<const char*>(file.bytes.data()), file.bytes.size()))
            << file.name;
    }
    EXPECT_TRUE(fs::exists(clip));
    EXPECT_FALSE(fs::exists(home() / "dosdevices" / "d:"));
}

TEST_F(DriveCInstallTest, AnExistingDriveCGetsNoDataFiles) {
    fs::create_directories(driveC() / "mine");
    hostPath(programHostLayout(), "c:\\mine");
    EXPECT_TRUE(fs::is_symlink(home() / "dosdevices" / "c:"));
    EXPECT_FALSE(fs::exists(driveC() / "games"));
}
// Makes drive c: for the first time in a child process, which body may limit or end; the status.
int firstUseInChild(const HostLayout& layout, const std::function<void()>& limit) {
    pid_t child = fork();
    if (child == 0) {
        limit();
        HostLayout prepared = layout;
        prepareOwnDriveC(prepared); // what fails is told where drive c: is used
        try {
            hostPath(prepared, "c:\\games\\Tobrix\\Q2SKULL.avi");
        } catch (const AppError& error) {
            const std::string expected =
                "Cannot install the program's data file " +
                (layout.home / "drive_c/games/Tobrix/Q2SKULL.avi").string() + ": File too large";
            _exit(error.what() == expected ? 1 : 2);
        }
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return status;
}

// Compares contents rather than mere existence, so a file cut short fails as well as a missing
// one.
void expectWholeInstallData(const fs::path& driveC) {
    for (const InstallDataFile& file : installDataFiles())
        EXPECT_EQ(readBytes(driveC / "games" / "Tobrix" / std::string(file.name)),
                  std::string(reinterpret_cast<const char*>(file.bytes.data()), file.bytes.size()))
            << file.name;
}

TEST_F(DriveCInstallTest, AFirstUseKilledAtAnyMomentLeavesTheNextUseWithWholeInstallData) {
    // The fixed seed repeats the same 40 delays, each from 0 to 2999 microseconds, though where a
    // kill lands still depends on scheduling.
    std::mt19937 random(12345);
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE(round);
        // Without this, only the first round would be a first use.
        fs::remove_all(home());
        const auto delay = std::chrono::microseconds(random() % 3000);
        pid_t child = fork();
        if (child == 0) {
            hostPath(programHostLayout(), "c:\\x");
            // _exit skips destructors and exit handlers, so the child does not run the parent's
            // test cleanup.
            _exit(0);
        }
        std::this_thread::sleep_for(delay);
        ::kill(child, SIGKILL);
        // Waits until the child is really gone, so it cannot still be writing during the next use.
        // A child that had already finished is collected here too.
        waitpid(child, nullptr, 0);
        hostPath(programHostLayout(), "c:\\x");
        expectWholeInstallData(driveC());
    }
}

TEST_F(DriveCInstallTest, AFirstUseUnderAFileSizeLimitIsReportedAndRepairedLater) {
    int status = firstUseInChild(HostLayout::fromEnvironment(), [] {
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{4096, 4096};
        setrlimit(RLIMIT_FSIZE, &limit);
    });
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 1); // the failure was reported
    hostPath(programHostLayout(), "c:\\x");
    expectWholeInstallData(driveC());

    // A file of our install folder lost later, or left empty, is put back.
    fs::remove(driveC() / "games" / "Tobrix" / "Q2SKULL.avi");
    writeBytes(driveC() / "games" / "Tobrix" / "q2ico.ico", "");
    hostPath(programHostLayout(), "c:\\x");
    expectWholeInstallData(driveC());
}

// Folders a killed first use was building drive c: in go with the next use once older than any
// first use takes; a young one may be another copy's at work.
TEST_F(DriveCInstallTest, OldBuildingFoldersOfAKilledFirstUseAreRemoved) {
    fs::create_directories(home());
    const auto building = [&](const std::string& name, std::chrono::minutes age) {
        fs::create_directories(home() / name / "games" / "Tobrix");
        writeBytes(home() / name / "games" / "Tobrix" / "q2ico.ico", "half");
        // Set last, because making the games folder inside has just renewed the folder's own time.
        fs::last_write_time(home() / name, fs::file_time_type::clock::now() - age);
    };
    // The ages of 16 minutes and 1 minute lie on either side of the age at which a building folder
    // is removed.
    building(".drive_c-abcd1234", std::chrono::minutes(16));
    building(".drive_c-young123", std::chrono::minutes(1));
    building(".drive_c-mine", std::chrono::minutes(60)); // not a name of ours
    hostPath(programHostLayout(), "c:\\x");
    expectWholeInstallData(driveC());
    EXPECT_FALSE(fs::exists(home() / ".drive_c-abcd1234"));
    EXPECT_TRUE(fs::exists(home() / ".drive_c-young123"));
    EXPECT_TRUE(fs::exists(home() / ".drive_c-mine"));

    // Also when drive c: is there already (another copy made it meanwhile).
    fs::last_write_time(home() / ".drive_c-young123",
                        fs::file_time_type::clock::now() - std::chrono::hours(1));
    hostPath(programHostLayout(), "c:\\x");
    EXPECT_FALSE(fs::exists(home() / ".drive_c-young123"));
}

// A failure names the file where it was meant to be, never the folder it was built in.
TEST_F(DriveCInstallTest, AFailureToBuildDriveCNamesTheRealFile) {
    fs::create_directories(home().parent_path());
    // With a regular file in the home's place, no folder can be made below it.
    writeBytes(home(), "a file where the home should be");
    try {
        hostPath(programHostLayout(), "c:\\x");
        ADD_FAILURE() << "drive c: was made";
    } catch (const AppError& error) {
        const std::string message = error.what();
        EXPECT_EQ(message.find(".drive_c-"), std::string::npos) << message;
        // Only the start is compared, which leaves open the data file that failed and the system's
        // reason.
        EXPECT_TRUE(message.starts_with("Cannot install the program's data file " +
                                        (home() / "drive_c/games/Tobrix/").string()))
            << message;
    }
}

} // namespace
} // namespace setwright
