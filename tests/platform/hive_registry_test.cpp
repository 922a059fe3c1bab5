/*
 * Drives HiveRegistry through a real REGEDIT4 file in a temporary home, checking both what the
 * calls return and the bytes left on the disk. Two kinds of trouble are kept apart: a hive that
 * cannot be read, or a lock held too long, throws AppError, while a change that is refused or
 * cannot be written returns false or KeyDeletion::Failed. Tests of such trouble keep the hive's
 * bytes and compare them afterwards. Tests with several processes fork children that report by
 * exit status, since a gtest assertion failing in a child is not seen by the parent.
 */
#include "formats/regedit_file.h"
#include "model/app_error.h"
#include "platform/hive_registry.h"
#include "tests/support/temp_home.h"

#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <initializer_list>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace setwright {
namespace {

using test::readBytes;
using test::writeBytes;
using namespace std::string_literals;

class HiveRegistryTest : public test::TempHome {};

TEST_F(HiveRegistryTest, FirstUseCreatesTheFileWithTheDesktopFolder) {
    EXPECT_FALSE(std::filesystem::exists(hive()));
    HiveRegistry registry(layout());
    // The file is looked for only after this query, so the test does not say whether the
    // constructor or the first call creates it. The query itself still answers false: a new hive
    // holds no such key.
    EXPECT_FALSE(registry.keyExists("tobrix"));
    ASSERT_TRUE(std::filesystem::exists(hive()));
    std::optional<RegistryValue> desktop = registry.readValue(shellFoldersKey, "Desktop");
    ASSERT_TRUE(desktop);
    // Type and data are compared together. The fixture's desktop() needs this-> here because the
    // local variable of the same name hides it.
    EXPECT_EQ(*desktop, (RegistryValue{reg_type::string, this->desktop().string()}));
    std::string text = readBytes(hive());
    // rfind with start position 0 can match only at the very beginning, so this is a prefix test:
    // the header must be the first line.
    EXPECT_EQ(text.rfind("REGEDIT4\r\n", 0), 0u);
    EXPECT_NE(text.find("[HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\"
                        "Explorer\\Shell Folders]\r\n\"Desktop\"=\"" +
                        this->desktop().string() + "\"\r\n"),
              std::string::npos);
}

TEST_F(HiveRegistryTest, WithoutUserDirsTheDesktopIsTheHomeDesktop) {
    std::filesystem::remove(root() / "config" / "user-dirs.dirs");
    EXPECT_EQ(hostDesktopFolder(HostLayout::fromEnvironment()),
              (root() / "user" / "Desktop").string());
    // $HOME must be expanded when the file is read: the expected folder lies under root()/user,
    // not under a folder literally called "$HOME".
    writeBytes(root() / "config" / "user-dirs.dirs", "XDG_DESKTOP_DIR=\"$HOME/Bureau\"\n");
    EXPECT_EQ(hostDesktopFolder(HostLayout::fromEnvironment()),
              (root() / "user" / "Bureau").string());
}

TEST_F(HiveRegistryTest, KeysAndValuesPersistAcrossInstances) {
    {
        // The first instance is destroyed at the end of this block, so what the second one finds
        // can only have come from the file.
        HiveRegistry registry(layout());
        EXPECT_TRUE(registry.createKey("tobrix\\tobrix"));
        EXPECT_TRUE(registry.setStringValue("tobrix\\tobrix", "filename", "c:\\x\\Q2SKULL.avi"));
        // The s suffix keeps the three zero bytes, giving the four data bytes of a dword, 7 in
        // little-endian order. Without it the string would end after the first byte.
        EXPECT_TRUE(registry.setValue("tobrix\\tobrix", "n", {reg_type::dword, "\x07\0\0\0"s}));
        EXPECT_FALSE(registry.setStringValue("missing", "a", "b")); // no such key
    }
    HiveRegistry registry(layout());
    // Key names are matched without regard to letter case at each level, and so are value names:
    // "FILENAME" finds "filename" below.
    EXPECT_TRUE(registry.keyExists("TOBRIX"));
    EXPECT_TRUE(registry.keyExists("tobrix\\Tobrix"));
    EXPECT_EQ(registry.readValue("tobrix\\tobrix", "FILENAME")->data, "c:\\x\\Q2SKULL.avi");
    EXPECT_EQ(registry.readValue("tobrix\\tobrix", "n")->type, reg_type::dword);
    EXPECT_FALSE(registry.readValue("tobrix\\tobrix", "other"));
    EXPECT_FALSE(registry.readValue("tobrix\\nothing", "filename"));

    // Deleting a key takes its subkeys with it, so both levels must be gone afterwards.
    EXPECT_EQ(registry.deleteKeyTree("tobrix"), KeyDeletion::Deleted);
    EXPECT_FALSE(registry.keyExists("tobrix"));
    EXPECT_FALSE(registry.keyExists("tobrix\\tobrix"));
    // A key that is not there is a result of its own and no failure, which is why lastFailure
    // stays empty.
    EXPECT_EQ(registry.deleteKeyTree("tobrix"), KeyDeletion::NotThere);
    EXPECT_EQ(registry.lastFailure(), "");
    EXPECT_EQ(registry.deleteKeyTree(""), KeyDeletion::Failed);  // never the whole hive
    EXPECT_TRUE(registry.readValue(shellFoldersKey, "Desktop")); // the rest stays
}

TEST_F(HiveRegistryTest, ABrokenFileIsReportedWithPathAndLineAndNeverOverwritten) {
    const std::string broken = "REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\tobrix\\tobrix]\r\n"
                               "\"filename\"=\"c:\\games\\Tobrix\\Q2SKULL.avi\"\r\n";
    writeBytes(hive(), broken);
    HiveRegistry registry(layout());
    // A call that returns normally is a failure too, so a quiet false or an empty value does not
    // pass for a report.
    auto expectReported = [&](auto&& call) {
        try {
            call();
            ADD_FAILURE() << "no error";
        } catch (const AppError& error) {
            std::string message = error.what();
            EXPECT_NE(message.find(hive().string()), std::string::npos) << message;
            EXPECT_NE(message.find("line 4"), std::string::npos) << message;
        }
    };
    expectReported([&] { registry.keyExists("tobrix"); });
    expectReported([&] { registry.readValue("tobrix\\tobrix", "filename"); });
    expectReported([&] { registry.createKey("other"); });
    // A change has to read the hive before it can write, so it throws here, unlike the plain false
    // that setStringValue gives for a missing key in a readable hive.
    expectReported([&] { registry.setStringValue("tobrix\\tobrix", "fileico", "x"); });
    expectReported([&] { registry.deleteKeyTree("tobrix"); });
    EXPECT_EQ(readBytes(hive()), broken);
}

// Each change rewrites a file that the other process is changing too. If reading, changing and
// writing were not one locked step, one child would put back a file without the other's latest
// value. The names p0_0 to p1_59 are distinct, so all 120 values must be there at the end.
TEST_F(HiveRegistryTest, TwoProcessesChangingTheHiveLoseNothing) {
    constexpr int rounds = 60;
    {
        HiveRegistry registry(layout());
        // The key must exist before the children start, because setStringValue does not create a
        // missing key.
        ASSERT_TRUE(registry.createKey("race"));
    }
    pid_t children[2];
    for (int child = 0; child < 2; ++child) {
        children[child] = fork();
        ASSERT_GE(children[child], 0);
        if (children[child] == 0) {
            HiveRegistry registry(layout());
            bool ok = true;
            // The call stands before "&& ok", so the remaining rounds still run after one has
            // failed, and one failure is enough to make the child's exit status 1.
            for (int i = 0; i < rounds; ++i)
                ok = registry.setStringValue("race",
                                             "p" + std::to_string(child) + "_" + std::to_string(i),
                                             std::to_string(i)) &&
                     ok;
            // _exit ends the child at once. Returning from the test body instead would let a
            // second copy of the test runner carry on with the tests that follow.
            _exit(ok ? 0 : 1);
        }
    }
    for (pid_t pid : children) {
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    HiveRegistry registry(layout());
    for (int child = 0; child < 2; ++child)
        for (int i = 0; i < rounds; ++i) {
            std::optional<RegistryValue> value =
                registry.readValue("race", "p" + std::to_string(child) + "_" + std::to_string(i));
            ASSERT_TRUE(value) << child << " " << i;
            EXPECT_EQ(value->data, std::to_string(i));
        }
    // No temporary file is left behind.
    for (const auto& entry : std::filesystem::directory_iterator(home()))
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
}

TEST_F(HiveRegistryTest, AHiveThatCannotBeWrittenRefusesChangesAndKeepsItsContent) {
    HiveRegistry registry(layout());
    ASSERT_TRUE(registry.createKey("tobrix"));
    // Taken after the key is created, so the comparison at the end shows that none of the refused
    // changes reached the file.
    std::string before = readBytes(hive());
    // The lock file being a folder makes every change fail (root ignores permission bits).
    std::filesystem::create_directory(home() / "user.reg.lock.tmp");
    // The lock file has to go first: a folder cannot be renamed onto an existing regular file.
    std::filesystem::remove(home() / "user.reg.lock");
    std::filesystem::rename(home() / "user.reg.lock.tmp", home() / "user.reg.lock");
    EXPECT_TRUE(registry.createKey("tobrix")); // opening an existing key writes nothing
    EXPECT_FALSE(registry.createKey("tobrix\\tobrix"));
    EXPECT_FALSE(registry.setStringValue("tobrix", "a", "b"));
    EXPECT_EQ(registry.deleteKeyTree("tobrix"), KeyDeletion::Failed);
    EXPECT_NE(registry.lastFailure(), "");
    EXPECT_EQ(registry.deleteKeyTree("missing"), KeyDeletion::Failed); // not looked at unlocked
    EXPECT_EQ(readBytes(hive()), before);
    // Reading does not depend on the lock, so the hive stays usable for queries while each change
    // is refused.
    EXPECT_TRUE(registry.keyExists("tobrix"));
}

TEST_F(HiveRegistryTest, AHiveBeyondTheRegistrysLimitsIsReportedAndNeverRewritten) {
    std::string deep = "REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\tobrix\\tobrix]\r\n[HKEY_CURRENT_USER";
    for (int i = 0; i < 100000; ++i)
        deep += "\\k";
    deep += "]\r\n";
    writeBytes(hive(), deep);
    HiveRegistry registry(layout());
    // The lambdas have different types, and std::function gives them the one type that the list
    // needs.
    for (auto call : std::initializer_list<std::function<void()>>{
             [&] { registry.keyExists("tobrix"); },
             [&] { registry.deleteKeyTree("tobrix"); },
             [&] { registry.setStringValue("tobrix\\tobrix", "filename", "x"); },
         }) {
        try {
            call();
            ADD_FAILURE() << "no error";
        } catch (const AppError& error) {
            EXPECT_NE(std::string(error.what()).find("line 4: the key is nested more than 512"),
                      std::string::npos)
                << error.what();
        }
    }
    EXPECT_EQ(readBytes(hive()), deep);
}

TEST_F(HiveRegistryTest, KeysAndNamesTheFileCouldNotTakeBackAreRefused) {
    HiveRegistry registry(layout());
    // Starts with one level, and the loop adds 511 more, so this key is exactly 512 deep and is
    // accepted. One more "\\k" makes 513 and is refused. HKEY_CURRENT_USER is not counted.
    std::string deepest = "k";
    for (int i = 1; i < 512; ++i)
        deepest += "\\k";
    EXPECT_TRUE(registry.createKey(deepest));
    EXPECT_FALSE(registry.createKey(deepest + "\\k"));
    // Each limit is tried on both sides: 255 characters pass and 256 fail for a key name, 16383
    // pass and 16384 fail for a value name.
    EXPECT_TRUE(registry.createKey(std::string(255, 'n')));
    EXPECT_FALSE(registry.createKey(std::string(256, 'n')));
    EXPECT_TRUE(registry.setStringValue("k", std::string(16383, 'v'), "x"));
    EXPECT_FALSE(registry.setStringValue("k", std::string(16384, 'v'), "x"));
    // A line break inside a name would split the entry in a file made of lines, so it has to be
    // written in a form that the reader turns back into the same name.
    EXPECT_TRUE(registry.setStringValue("k", "two\r\nlines", "x"));
    EXPECT_EQ(registry.readValue("k", "two\r\nlines")->data, "x"); // read back from the file
    // Finding the deepest key once more shows that the file still parses after all the accepted
    // changes.
    EXPECT_TRUE(registry.keyExists(deepest));
}

// Runs body in a child process that may not write into folders it does not own (a root test run
// becomes "nobody" there); the child's exit status is body's result.
int runUnprivileged(const std::function<int()>& body) {
    pid_t child = fork();
    if (child == 0) {
        // The group is given up before the user, because a process that is no longer root may not
        // change its group. Status 99 tells a failure here from the results of body.
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
            _exit(99);
        _exit(body());
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A death by signal is moved above the ordinary results: SIGABRT, signal 6, becomes 106.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status);
}

TEST_F(HiveRegistryTest, AHiveInAFolderThatTakesNoNewFileIsNeverRewrittenInPlace) {
    {
        HiveRegistry registry(layout());
        ASSERT_TRUE(registry.createKey("tobrix\\tobrix"));
        ASSERT_TRUE(registry.setStringValue("tobrix\\tobrix", "filename", "c:\\x\\Q2SKULL.avi"));
    }
    const std::string before = readBytes(hive());
    // A writable hive and lock file in a folder that takes no new file.
    std::filesystem::permissions(root(), std::filesystem::perms::all);
    // The file itself may be written by anyone, so only the folder stands in the way. A fallback
    // that rewrote the hive in place would succeed here and be caught.
    std::filesystem::permissions(hive(), std::filesystem::perms::all);
    std::filesystem::permissions(home() / "user.reg.lock", std::filesystem::perms::all);
    // Read and search permission without write permission: files in the folder can be opened, but
    // none can be created, renamed or removed there.
    std::filesystem::permissions(
        home(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec |
                    std::filesystem::perms::group_read | std::filesystem::perms::group_exec |
                    std::filesystem::perms::others_read | std::filesystem::perms::others_exec);
    // Writers fail whole and say why; readers at the same time always find the value.
    constexpr int writers = 4;
    constexpr int readers = 4;
    std::vector<pid_t> children;
    // Children 0 to 3 write and 4 to 7 read, all at the same time.
    for (int i = 0; i < writers + readers; ++i) {
        const bool writer = i < writers;
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // runUnprivileged waits for the process it starts, so calling it from the test
            // directly would run the eight one after another. Forking around it lets them overlap,
            // and the outer child passes the inner status on.
            _exit(runUnprivileged([&] {
                HiveRegistry registry(layout());
                for (int round = 0; round < 40; ++round) {
                    try {
                        if (writer) {
                            // A writer passes a round only if the change is refused and the reason
                            // is the failed write. The length grows from 4000 to 4039, so each
                            // round asks for a different value.
                            if (registry.setStringValue(
                                    "tobrix\\tobrix", "fileico",
                                    std::string(static_cast<std::size_t>(4000 + round), 'i')) ||
                                registry.lastFailure().find("Cannot write the registry file") ==
                                    std::string::npos)
                                return 1;
                        } else if (registry.readValue("tobrix\\tobrix", "filename")->data !=
                                   "c:\\x\\Q2SKULL.avi") {
                            return 2;
                        }
                    } catch (const std::exception&) {
                        // Status 3 stands for an exception, 2 for a wrong value and 1 for a writer
                        // that succeeded or gave another reason.
                        return 3;
                    }
                }
                return 0;
            }));
        }
        children.push_back(child);
    }
    for (pid_t child : children) {
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status)) << status;
        EXPECT_EQ(WEXITSTATUS(status), 0) << (child == children.front() ? "writer" : "");
    }
    // Gives the owner write permission again, without which the files in the folder could not be
    // removed.
    std::filesystem::permissions(home(), std::filesystem::perms::owner_all);
    EXPECT_EQ(readBytes(hive()), before);
}

// What takes the hive's place, made in an empty home; the hive must be refused without waiting.
struct NotAHive {
    // Also the last part of the test's name, so it must be unique and may hold only letters,
    // digits and underscores.
    const char* name;
    std::function<void(const std::filesystem::path&)> make;
    // Only the part of the message that gives the reason; the test itself checks the part with the
    // path.
    const char* message;
};

class HiveRegistryInputTest : public HiveRegistryTest,
                              public ::testing::WithParamInterface<NotAHive> {};

// gtest finds this by argument-dependent lookup, so it must stay in the namespace of NotAHive.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const NotAHive& input, std::ostream* out) {
    *out << input.name;
}

TEST_P(HiveRegistryInputTest, IsRefusedAtOnceAndLeftAsItIs) {
    // The folder is made by hand, because using a HiveRegistry first would put a real hive where
    // the substitute has to go.
    std::filesystem::create_directories(home());
    GetParam().make(hive());
    // symlink_status looks at the link and not at its target, so a link replaced by a regular file
    // would show as a change.
    const auto before = std::filesystem::symlink_status(hive()).type();
    HiveRegistry registry(layout());
    auto expectRefused = [&](auto&& call) {
        try {
            call();
            ADD_FAILURE() << "no error";
        } catch (const AppError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find("Cannot read the registry file " + hive().string()),
                      std::string::npos)
                << message;
            EXPECT_NE(message.find(GetParam().message), std::string::npos) << message;
        }
    };
    expectRefused([&] { registry.keyExists("tobrix"); });
    expectRefused([&] { registry.readValue(shellFoldersKey, "Desktop"); });
    expectRefused([&] { registry.createKey("tobrix"); });
    expectRefused([&] { registry.setStringValue(shellFoldersKey, "Desktop", "x"); });
    expectRefused([&] { registry.deleteKeyTree("tobrix"); });
    EXPECT_EQ(std::filesystem::symlink_status(hive()).type(), before);
}

// An ordinary open of a FIFO for reading waits for a writer, and /dev/zero has no end, so the
// file's type has to be known before its content is read.
INSTANTIATE_TEST_SUITE_P(
    NotARegularFile, HiveRegistryInputTest,
    ::testing::Values(
        NotAHive{"Fifo", [](const auto& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0666), 0); },
                 "it is not a regular file"},
        NotAHive{"LinkToDevZero",
                 [](const auto& file) { std::filesystem::create_symlink("/dev/zero", file); },
                 "it is not a regular file"},
        NotAHive{"Folder", [](const auto& file) { std::filesystem::create_directory(file); },
                 "it is not a regular file"},
        // Sparse: takes no room on the disk.
        NotAHive{"TooLarge",
                 [](const auto& file) {
                     // The valid header comes first and the size is then raised to one byte over
                     // the limit, so the size is the reason for the refusal and not the first
                     // line.
                     test::writeBytes(file, "REGEDIT4\r\n");
                     std::filesystem::resize_file(file, maxHiveSize + 1);
                 },
                 "it is larger than 64 MB"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(HiveRegistryTest, EveryChangeOfTheFileIsSeenByAnInstanceThatReadItBefore) {
    HiveRegistry reader(layout());
    ASSERT_TRUE(reader.createKey("tobrix"));
    ASSERT_TRUE(reader.setStringValue("tobrix", "a", "1"));
    EXPECT_EQ(reader.readValue("tobrix", "a")->data, "1");

    HiveRegistry writer(layout()); // another running copy, replacing the file
    // "2" is as long as "1", so a reader that went by the file's size alone would miss this
    // change.
    ASSERT_TRUE(writer.setStringValue("tobrix", "a", "2"));
    EXPECT_EQ(reader.readValue("tobrix", "a")->data, "2");
    ASSERT_EQ(writer.deleteKeyTree("tobrix"), KeyDeletion::Deleted);
    EXPECT_FALSE(reader.keyExists("tobrix"));
    // The key was deleted through the other instance. A change must start from the current file,
    // or this one would bring the deleted key back.
    EXPECT_FALSE(reader.setStringValue("tobrix", "a", "3"));

    // Edited by hand where it is, without a rename.
    std::string text = readBytes(hive());
    text += "\r\n[HKEY_CURRENT_USER\\edited]\r\n\"b\"=\"by hand\"\r\n";
    {
        // Opening with in and out neither truncates nor replaces the file. The new text is the old
        // one with more at its end, so writing from the start leaves no old bytes behind.
        std::ofstream file(hive(), std::ios::binary | std::ios::in | std::ios::out);
        file.write(text.data(), static_cast<std::streamsize>(text.size()));
    }
    EXPECT_EQ(reader.readValue("edited", "b")->data, "by hand");
    // This change must keep the entry added by hand, and the other instance must then see both.
    EXPECT_TRUE(reader.setStringValue("edited", "c", "kept"));
    EXPECT_EQ(writer.readValue("edited", "b")->data, "by hand");
    EXPECT_EQ(writer.readValue("edited", "c")->data, "kept");
}

// A copy of the program stopped while it holds the lock (the kernel keeps a stopped process's
// lock; it drops that of one that ended): the next change is refused after the bound with a
// message naming the lock file, a read goes on without the lock, and nothing waits for ever.
TEST_F(HiveRegistryTest, ALockHeldByAStoppedProcessIsReportedAfterTheBound) {
    {
        HiveRegistry registry(layout());
        ASSERT_TRUE(registry.createKey("tobrix"));
        ASSERT_TRUE(registry.setStringValue("tobrix", "GameProgram", "yquake2"));
    }
    const std::string before = readBytes(hive());
    const std::filesystem::path lock = home() / "user.reg.lock";
    // The holder sends one byte once it has tried for the lock. Reading it makes the parent wait,
    // so the lock is surely held before the second child starts.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t holder = fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        // The lock belongs to this opening of the file, which only the holder has, so it ends with
        // that process.
        const int fd = ::open(lock.c_str(), O_RDWR);
        const char held = fd >= 0 && ::flock(fd, LOCK_EX) == 0 ? 'y' : 'n';
        [[maybe_unused]] const ssize_t told = ::write(ready[1], &held, 1);
        ::raise(SIGSTOP);
        _exit(0);
    }
    char held = 0;
    ASSERT_EQ(::read(ready[0], &held, 1), 1);
    ASSERT_EQ(held, 'y');

    // In a child of its own, which an alarm ends should a call wait on.
    const pid_t user = fork();
    ASSERT_GE(user, 0);
    if (user == 0) {
        ::alarm(30);
        HiveRegistry registry(layout());
        // Shortens the wait to 1000 ms, which the expected message gives as "1 seconds".
        registry.setLockWait(std::chrono::milliseconds(1000));
        int failures = 0;
        // Adds 1 if the value is wrong. The read must succeed while the lock is held elsewhere.
        failures += registry.readValue("tobrix", "GameProgram")->data != "yquake2";
        try {
            registry.setStringValue("tobrix", "GameProgram", "q2pro");
            ++failures;
        } catch (const AppError& error) {
            failures += std::string(error.what()) !=
                        "Cannot lock the registry file " + hive().string() + ": its lock file " +
                            lock.string() +
                            " has been held by another process for 1 seconds (a copy of the "
                            "program that is stopped or hung); end that process and try again";
        }
        _exit(failures);
    }
    int status = 0;
    ASSERT_EQ(waitpid(user, &status, 0), user);
    ::kill(holder, SIGKILL);
    // SIGKILL ends even a stopped process. Waiting for it makes sure that it is gone, and its lock
    // with it, before the last change is tried.
    waitpid(holder, nullptr, 0);
    ::close(ready[0]);
    ::close(ready[1]);
    // If the alarm ended the child, it did not exit normally, and the signal's number is shown
    // instead of a status.
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(readBytes(hive()), before);
    // Once the holder is gone, the lock is free again.
    HiveRegistry registry(layout());
    EXPECT_TRUE(registry.setStringValue("tobrix", "GameProgram", "q2pro"));
}

} // namespace
} // namespace setwright
