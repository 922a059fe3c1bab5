#include "platform/replace_file.h"
#include "tests/support/temp_home.h"

#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace setwright {
namespace {

namespace fs = std::filesystem;

// A file the player may write in a folder that takes no new file: it is rewritten in place.
struct InPlaceCase {
    const char* name;
    std::string newBytes;
    rlim_t sizeLimit;   // RLIM_INFINITY: none; else the file may grow to this many bytes
    bool limitKills;    // the size limit's signal ends the process (a kill at the first write)
    bool saved;         // replaceFile returns, without an error
    bool holdsNewBytes; // the file holds the new bytes after it, else the old ones
};

std::ostream& operator<<(std::ostream& os, const InPlaceCase& c) {
    return os << c.name;
}

const std::string kOldBytes = "bind x +attack\r\nset fov 90\r\nexec mybinds.cfg\r\n";

class InPlace : public test::TempHome, public ::testing::WithParamInterface<InPlaceCase> {
protected:
    // Runs body in a child process as an ordinary user (a root test run becomes "nobody", whom
    // the folder's permissions bind) under the case's size limit: 0 when body returned true, 1
    // when it returned false, 100 + the signal that ended it.
    int inChild(const std::function<bool()>& body) {
        const pid_t child = fork();
        if (child == 0) {
            if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
                _exit(99);
            std::signal(SIGXFSZ, GetParam().limitKills ? SIG_DFL : SIG_IGN);
            const rlimit limit{GetParam().sizeLimit, GetParam().sizeLimit};
            if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
                _exit(98);
            _exit(body() ? 0 : 1);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status);
    }
    fs::path folder() const { return root() / "read-only folder"; }
    void SetUp() override {
        TempHome::SetUp();
        fs::create_directories(folder());
        test::writeBytes(folder() / "autoexec.cfg", kOldBytes);
        test::writeBytes(folder() / "autoexec.cfg.bak", "an older backup\r\n");
        ::chmod(root().c_str(), 0755);
        ::chmod((folder() / "autoexec.cfg").c_str(), 0666);
        ::chmod((folder() / "autoexec.cfg.bak").c_str(), 0666);
        ::chmod(folder().c_str(), 0555);
    }
    void TearDown() override {
        ::chmod(folder().c_str(), 0755);
        TempHome::TearDown();
    }
    int expectedStatus() const {
        if (GetParam().saved)
            return 0;
        return GetParam().limitKills ? 100 + SIGXFSZ : 1;
    }
};

// Whether replaceFile(file, bytes) returned; in the child process, where a failure must be a
// write error (any other ends the child with status 2).
bool replaced(const fs::path& file, const std::string& bytes) {
    try {
        replaceFile(file, bytes);
        return true;
    } catch (const FileReplaceError& error) {
        if (error.stage() != FileReplaceError::Stage::Write)
            _exit(2);
        return false;
    }
}

TEST_P(InPlace, NeverLeavesTheFileWithoutTheOldOrTheNewBytesWhole) {
    const fs::path file = folder() / "autoexec.cfg";
    EXPECT_EQ(inChild([&] { return replaced(file, GetParam().newBytes); }), expectedStatus());
    EXPECT_EQ(test::readBytes(file), GetParam().holdsNewBytes ? GetParam().newBytes : kOldBytes);
}

// A merge writes the old bytes to its backup first, then the file: at whatever point it stops,
// one of the two holds the old bytes whole.
TEST_P(InPlace, ABackupWrittenFirstKeepsTheOldBytesWhole) {
    const fs::path file = folder() / "autoexec.cfg";
    const fs::path backup = folder() / "autoexec.cfg.bak";
    const int status =
        inChild([&] { return replaced(backup, kOldBytes) && replaced(file, GetParam().newBytes); });
    EXPECT_EQ(status, expectedStatus());
    EXPECT_EQ(test::readBytes(backup), kOldBytes);
    EXPECT_TRUE(test::readBytes(file) == kOldBytes || test::readBytes(file) == GetParam().newBytes);
}

const std::string kLonger = kOldBytes + std::string(4000, 'x') + "\r\n";

INSTANTIATE_TEST_SUITE_P(
    Cases, InPlace,
    ::testing::Values(
        InPlaceCase{"Shorter", "set fov 110\r\n", RLIM_INFINITY, false, true, true},
        InPlaceCase{"Longer", kLonger, RLIM_INFINITY, false, true, true},
        InPlaceCase{"Emptied", "", RLIM_INFINITY, false, true, true},
        // No room for the new bytes (a full disk, a size limit): reported, the old bytes stay.
        InPlaceCase{"NoRoom", kLonger, 1024, false, false, false},
        // The size limit's signal kills the process at its first write beyond the old size.
        InPlaceCase{"KilledAtTheFirstWrite", kLonger, 1024, true, false, false}),
    [](const ::testing::TestParamInfo<InPlaceCase>& param) {
        return std::string(param.param.name);
    });

} // namespace
} // namespace setwright
