/*
 * Saves and merges real files below a temporary home, then compares the bytes on disk and the
 * exact error texts. Targets are given as host paths or as Windows drive paths, the latter read
 * back under driveC(). The checks follow a save from reading the name, through the temporary file
 * beside the target, to the replaced file, and look for what a failure leaves behind. Where a test
 * needs a process limit or an ordinary user's rights, a forked child does the saving and reports
 * by its exit code, and the parent then checks the files.
 */
#include "actions/app/program_layout.h"
#include "actions/output_saving.h"
#include "model/app_error.h"
#include "tests/support/error_message.h"
#include "tests/support/temp_home.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace setwright {
namespace {

namespace fs = std::filesystem;
using test::messageOf;
using test::readBytes;
using test::writeBytes;
using namespace std::string_literals;

using OutputSavingTest = test::TempHome;

// Every save here goes to one file, so the later steps also show that a shorter or empty result
// leaves nothing of the longer one before it.
TEST_F(OutputSavingTest, ListItemsEndWithCrLfAndTextIsWrittenVerbatim) {
    fs::path file = root() / "autoexec.bat";
    saveLines(programHostLayout(), file.string(),
              {"SET FX_GLIDE_SWAPINTERVAL=0", "", "SET SSTV2_GAMMA=1.00"});
    // The empty item still gets its own CR LF, so three items give three line ends.
    EXPECT_EQ(readBytes(file), "SET FX_GLIDE_SWAPINTERVAL=0\r\n\r\nSET SSTV2_GAMMA=1.00\r\n");

    // An empty list is still a save: the file stays, cut to zero bytes, instead of being removed
    // or left with its three lines.
    saveLines(programHostLayout(), file.string(), {});
    EXPECT_TRUE(fs::exists(file));
    EXPECT_EQ(fs::file_size(file), 0u);

    // The s suffix keeps the NUL and the text after it; a plain literal would end at "\n". The
    // lone line feed, the byte E9 and the NUL must come back as they are, since saveText neither
    // converts line ends nor adds one.
    const std::string alias = "\r\nbind q \"+hook\"\r\nalias x \"y;\xE9\"\n\0tail\r\n"s;
    saveText(programHostLayout(), file.string(), alias);
    EXPECT_EQ(readBytes(file), alias);
    saveText(programHostLayout(), file.string(), "");
    EXPECT_EQ(fs::file_size(file), 0u);
}

TEST_F(OutputSavingTest, WindowsPathsLandOnDriveC) {
    // The folder has to be made first, as a save into a missing folder fails. It is made through
    // "c:" and saved to through "C:", so both spellings must reach the same host folder.
    fs::create_directories(hostPath(programHostLayout(), "c:\\quake2\\baseq2"));
    saveLines(programHostLayout(), "C:\\quake2\\baseq2\\config.cfg", {"exec alias.cfg"});
    EXPECT_EQ(readBytes(driveC() / "quake2" / "baseq2" / "config.cfg"), "exec alias.cfg\r\n");
}

// Three host paths fail for different reasons: the parent is missing, the parent is a file, the
// target is itself a folder. They share one message, with the path as given and no reason after
// it.
TEST_F(OutputSavingTest, AFileThatCannotBeMadeIsNamedAndNothingIsWritten) {
    writeBytes(root() / "regular", "keep");
    const std::string missingFolder = (root() / "no such folder" / "config.cfg").string();
    const std::string underAFile = (root() / "regular" / "config.cfg").string();
    const std::string aFolder = root().string();
    for (const std::string& path : {missingFolder, underAFile, aFolder})
        EXPECT_EQ(messageOf([&] { saveLines(programHostLayout(), path, {"x"}); }),
                  "Cannot create file " + path);
    // The message keeps the player's Windows spelling, not a host path worked out from it.
    EXPECT_EQ(messageOf([&] { saveText(programHostLayout(), "d:\\nowhere\\alias.cfg", "x"); }),
              "Cannot create file d:\\nowhere\\alias.cfg");
    EXPECT_EQ(readBytes(root() / "regular"), "keep");
}

// Names Windows refuses are refused on every host, and nothing is written for them; a name with
// full stops or blanks at its end is the name without them, as on Windows.
TEST_F(OutputSavingTest, DrivePathsAreReadAsWindowsReadsThem) {
    struct Refused {
        std::string path;
        std::string reason;
    };
    // Case does not matter, and what follows the first full stop is ignored: "Lpt9.tar.gz" counts
    // as LPT9. Blanks before that full stop go too, so "prn .cfg" is PRN. A folder in the path is
    // checked like the file name, and the reason quotes the offending part as typed.
    const Refused refused[] = {
        {"c:\\con", "\"con\" is the name of a device"},
        {"c:\\NUL", "\"NUL\" is the name of a device"},
        {"c:\\aux.cfg", "\"aux.cfg\" is the name of a device"},
        {"c:\\com1.cfg", "\"com1.cfg\" is the name of a device"},
        {"c:\\Lpt9.tar.gz", "\"Lpt9.tar.gz\" is the name of a device"},
        {"c:\\prn .cfg", "\"prn .cfg\" is the name of a device"},
        {"c:\\COM\xB9", "\"COM\xB9\" is the name of a device"}, // a superscript one
        {"c:\\con\\config.cfg", "\"con\" is the name of a device"},
        {"c:\\a<b>.cfg", "a file name cannot hold \"<\""},
        {"c:\\q?.cfg", "a file name cannot hold \"?\""},
        {"c:\\s*.cfg", "a file name cannot hold \"*\""},
        {"c:\\p|q.cfg", "a file name cannot hold \"|\""},
        {"c:\\x.cfg:stream", "a file name cannot hold \":\""},
        {"\\quote\".cfg", "a file name cannot hold \"\"\""},
        {"c:\\tab\t.cfg", "a file name cannot hold control characters"},
    };
    // Directory iteration has no fixed order, so the paths are sorted to make two listings
    // comparable.
    const auto entries = [this] {
        std::vector<fs::path> found;
        for (const auto& entry : fs::recursive_directory_iterator(driveC()))
            found.push_back(entry.path());
        std::sort(found.begin(), found.end());
        return found;
    };
    // This save comes before the first listing so that whatever is made for drive c: is already in
    // it; otherwise a refused name could seem to have created something.
    saveText(programHostLayout(), "c:\\ready.cfg", "drive c: made ready");
    const std::vector<fs::path> before = entries();
    for (const Refused& c : refused) {
        EXPECT_EQ(messageOf([&] { saveText(programHostLayout(), c.path, "x"); }),
                  "Cannot create file " + c.path + ": " + c.reason);
    }
    // Comparing the whole tree also catches a stray folder or temporary file, not just a file
    // under the refused name.
    EXPECT_EQ(entries(), before);
    // Names that only look like devices are ordinary names.
    for (const char* name : {"console.cfg", "com10.cfg", "lpt.cfg", "com0.cfg", "nul_.cfg"}) {
        saveText(programHostLayout(), std::string("c:\\") + name, name);
        EXPECT_EQ(readBytes(driveC() / name), name);
    }

    saveText(programHostLayout(), "c:\\x.cfg.", "dot");
    saveText(programHostLayout(), "c:\\y.cfg  ", "blanks");
    // A mixed run of blanks and full stops goes as a whole: "z.cfg . ." is saved as "z.cfg".
    saveText(programHostLayout(), "c:\\z.cfg . .", "both");
    EXPECT_EQ(readBytes(driveC() / "x.cfg"), "dot");
    EXPECT_EQ(readBytes(driveC() / "y.cfg"), "blanks");
    EXPECT_EQ(readBytes(driveC() / "z.cfg"), "both");
}

// Temporary files of a copy killed while saving go with the next save into that folder once they
// are older than any save takes; a young one may be another copy's, and names not ours stay.
TEST_F(OutputSavingTest, OldTemporaryFilesOfAKilledSaveAreRemoved) {
    const fs::path folder = root() / "game";
    fs::create_directories(folder / ".swfolder2.tmp");
    // Writes the file if nothing has that name, then sets its time back by the age. The time must
    // come last, because writing sets it to now. For the folder made above, the age alone is
    // changed.
    const auto leftover = [&](const std::string& name, std::chrono::minutes age) {
        if (!fs::exists(folder / name))
            writeBytes(folder / name, "half a file");
        fs::last_write_time(folder / name, fs::file_time_type::clock::now() - age);
    };
    using std::chrono::minutes;
    // The ages 16 and 14 minutes lie on either side of the limit: the first file is removed and
    // the young one stays.
    leftover(".swabcd1234.tmp", minutes(16));
    leftover(".sw0000zzzz.tmp", minutes(60 * 24));
    leftover(".swyoung123.tmp", minutes(14));
    leftover(".swfolder2.tmp", minutes(60));   // a folder: never one of ours
    leftover(".swABCD1234.tmp", minutes(60));  // not a name of ours
    leftover(".swabcd123.tmp", minutes(60));   // one letter short
    leftover("x.swabcd1234.tmp", minutes(60)); // a longer name
    leftover("config.cfg", minutes(60));
    // Saving the file is what triggers the clean-up of its folder. config.cfg is itself an hour
    // old, yet it is replaced by the new text, not swept away.
    saveText(programHostLayout(), (folder / "config.cfg").string(), "new");
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(folder))
        left.push_back(entry.path().filename().string());
    // Sorting goes by byte value, so capitals come before small letters and ".swABCD1234.tmp"
    // leads the expected list.
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left,
              (std::vector<std::string>{".swABCD1234.tmp", ".swabcd123.tmp", ".swfolder2.tmp",
                                        ".swyoung123.tmp", "config.cfg", "x.swabcd1234.tmp"}));
    EXPECT_EQ(readBytes(folder / "config.cfg"), "new");
}

// The file size limit holds for a whole process, so it is set in a child and the parent's later
// writes stay unaffected.
TEST_F(OutputSavingTest, AWriteThatStopsPartWayKeepsTheOldFile) {
    fs::path file = root() / "config.cfg";
    writeBytes(file, "old content\r\n");
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // By default this signal ends the process. Ignored, it lets the write past the limit fail
        // with an error that the save can report.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{4096, 4096};
        setrlimit(RLIMIT_FSIZE, &limit);
        // 2000 lines of 30 letters and a CR LF make 64000 bytes, far past the 4096 allowed, so the
        // write must stop part way.
        std::vector<std::string> lines(2000, std::string(30, 'x'));
        std::string message =
            messageOf([&] { saveLines(programHostLayout(), file.string(), lines); });
        // _exit leaves at once, so the child does not return into the test runner or tear down the
        // folder the parent still needs.
        _exit(message == "Stream write error" ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the child did not see \"Stream write error\"";
    // The old bytes are intact because the new ones had not yet taken their place, and the loop
    // below shows that the partial temporary file is gone too.
    EXPECT_EQ(readBytes(file), "old content\r\n");
    for (const auto& entry : fs::directory_iterator(root()))
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos);
}

TEST_F(OutputSavingTest, ANameAsLongAsTheFolderTakesIsSavedAndReplaced) {
    // The length counts the whole name: for 255 it is 251 letters and ".cfg". Each name is saved
    // twice, as a new file and then over an existing one.
    for (std::size_t length : {200u, 241u, 242u, 249u, 255u}) {
        const fs::path file = root() / (std::string(length - 4, 'n') + ".cfg");
        saveText(programHostLayout(), file.string(), "first");
        saveText(programHostLayout(), file.string(), "second");
        EXPECT_EQ(readBytes(file), "second") << length;
        fs::remove(file);
    }
    // 252 letters and ".cfg" make 256 bytes, one more than the longest name saved above.
    const std::string tooLong = (root() / (std::string(252, 'n') + ".cfg")).string();
    EXPECT_EQ(messageOf([&] { saveText(programHostLayout(), tooLong, "x"); }),
              "Cannot create file " + tooLong);
    for (const auto& entry : fs::directory_iterator(root()))
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos);
}

// Covers two things that a plain swap of a new file for the old one would lose: the mode of the
// old file and a symbolic link at the target.
TEST_F(OutputSavingTest, ReplacingKeepsPermissionsAndWritesThroughALink) {
    fs::path file = root() / "alias.cfg";
    writeBytes(file, "old");
    ::chmod(file.c_str(), 0640);
    saveText(programHostLayout(), file.string(), "new");
    EXPECT_EQ(readBytes(file), "new");
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    // The mask drops the file type bits from st_mode and leaves the permissions, which must still
    // be 0640.
    EXPECT_EQ(info.st_mode & 07777, 0640u);

    fs::create_directories(root() / "real");
    writeBytes(root() / "real" / "config.cfg", "old");
    // A relative link target is resolved from the link's own folder, so this leads to
    // real/config.cfg below root().
    fs::create_symlink("real/config.cfg", root() / "link.cfg");
    saveLines(programHostLayout(), (root() / "link.cfg").string(), {"a"});
    // Had the save replaced the link itself, link.cfg would now be a plain file and
    // real/config.cfg would still hold "old".
    EXPECT_TRUE(fs::is_symlink(root() / "link.cfg"));
    EXPECT_EQ(readBytes(root() / "real" / "config.cfg"), "a\r\n");
}

// Permissions, seen by an ordinary user (root ignores them, so a root run drops to "nobody" in a
// child process).
TEST_F(OutputSavingTest, PermissionsDecideWhatMayBeSaved) {
    // The folder ends up as 0555, so no new file can be made in it, while root() at 0755 lets
    // another user reach it. Write permission is given back at the end so that the folder can be
    // emptied again.
    fs::path folder = root() / "read-only folder";
    fs::create_directories(folder);
    writeBytes(folder / "writable.cfg", "old");
    writeBytes(folder / "read-only.cfg", "old");
    ::chmod(root().c_str(), 0755);
    ::chmod((folder / "writable.cfg").c_str(), 0666);
    ::chmod((folder / "read-only.cfg").c_str(), 0444);
    ::chmod(folder.c_str(), 0555);

    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The group is changed first, because a process that has given up user 0 may no longer
        // change it. Exit code 10 keeps a failed switch apart from the failure count, which is at
        // most 3.
        if (::getuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
            _exit(10);
        int failures = 0;
        // The folder may not be written, the file may: it is rewritten in place.
        failures += messageOf([&] {
                        saveText(programHostLayout(), (folder / "writable.cfg").string(), "new");
                    }) != "(no error)";
        // In-place writing is not a way round the file's own mode: at 0444 the save is refused and
        // "old" stays.
        const std::string readOnly = (folder / "read-only.cfg").string();
        failures += messageOf([&] { saveText(programHostLayout(), readOnly, "new"); }) !=
                    "Cannot create file " + readOnly;
        const std::string fresh = (folder / "new.cfg").string();
        failures += messageOf([&] { saveText(programHostLayout(), fresh, "new"); }) !=
                    "Cannot create file " + fresh;
        _exit(failures);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(readBytes(folder / "writable.cfg"), "new");
    EXPECT_EQ(readBytes(folder / "read-only.cfg"), "old");
    EXPECT_FALSE(fs::exists(folder / "new.cfg"));
    ::chmod(folder.c_str(), 0755);
}

TEST_F(OutputSavingTest, MergingKeepsThePlayersLinesAndBacksUpTheOldBytes) {
    const fs::path file = root() / "autoexec.bat";
    // The first line ends in a bare line feed and the others in CR LF, so the merge must keep the
    // ending of a line it does not change.
    const std::string old = "PATH C:\\DOS\nSET SST_GRXCLK=50\r\nLH MOUSE\r\n";
    writeBytes(file, old);
    // The setting is found by its name and replaced where it stands: 50 becomes 57 between the
    // PATH and LH lines, without a second SST_GRXCLK line at the end.
    mergeText(programHostLayout(), file.string(), "SET SST_GRXCLK=57\r\n", SavedFileKind::ThreeDfx);
    EXPECT_EQ(readBytes(file), "PATH C:\\DOS\nSET SST_GRXCLK=57\r\nLH MOUSE\r\n");
    EXPECT_EQ(readBytes(root() / "autoexec.bat.bak"), old);
    // PATH and LH MOUSE are still there after the merge, so the file holds player lines; a file
    // that does not exist holds none.
    EXPECT_TRUE(fileHoldsPlayerLines(file, SavedFileKind::ThreeDfx));
    EXPECT_FALSE(fileHoldsPlayerLines(root() / "none.bat", SavedFileKind::ThreeDfx));

    // No file yet: saved as usual, and no backup.
    const fs::path fresh = root() / "fresh.cfg";
    mergeText(programHostLayout(), fresh.string(), "exec alias.cfg\r\n", SavedFileKind::Console);
    EXPECT_EQ(readBytes(fresh), "exec alias.cfg\r\n");
    EXPECT_FALSE(fs::exists(root() / "fresh.cfg.bak"));

    // A file that is not text is left whole, without a backup.
    const fs::path binary = root() / "binary.cfg";
    // The NUL byte is what makes this not a text file, and the s suffix is needed to get it into
    // the string.
    writeBytes(binary, "set\0x"s);
    EXPECT_EQ(messageOf([&] {
                  mergeText(programHostLayout(), binary.string(), "x\r\n", SavedFileKind::Console);
              }),
              "Cannot read file " + binary.string() + ": not a text file");
    EXPECT_EQ(readBytes(binary), "set\0x"s);
    EXPECT_FALSE(fs::exists(root() / "binary.cfg.bak"));
}

// A folder that takes no new file takes no backup either: the old file stays whole.
TEST_F(OutputSavingTest, AMergeWhoseBackupCannotBeWrittenLeavesTheOldFileWhole) {
    // The file itself is writable at 0666, so a save could rewrite it in place. The folder takes
    // no new file, though, so the backup fails, and that has to stop the merge before the old
    // bytes are touched.
    fs::path folder = root() / "read-only folder";
    fs::create_directories(folder);
    writeBytes(folder / "autoexec.cfg", "bind x +attack\r\nset fov 90\r\n");
    ::chmod(root().c_str(), 0755);
    ::chmod((folder / "autoexec.cfg").c_str(), 0666);
    ::chmod(folder.c_str(), 0555);

    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (::getuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
            _exit(10);
        const std::string file = (folder / "autoexec.cfg").string();
        const bool named =
            messageOf([&] {
                mergeText(programHostLayout(), file, "set fov 110\r\n", SavedFileKind::Console);
            }) == "Cannot create file " + file + ".bak";
        // The message must name the ".bak" path rather than the file being merged; the child
        // passes that on as exit code 0.
        _exit(named ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(readBytes(folder / "autoexec.cfg"), "bind x +attack\r\nset fov 90\r\n");
    EXPECT_FALSE(fs::exists(folder / "autoexec.cfg.bak"));
    ::chmod(folder.c_str(), 0755);
}

} // namespace
} // namespace setwright
