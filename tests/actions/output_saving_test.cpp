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
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace setwright {
namespace {

namespace fs = std::filesystem;
using test::messageOf;
using test::readBytes;
using test::writeBytes;
using namespace std::string_literals;

// A fixed answer to the merge question, recording each time it is asked.
class FixedAnswer final : public MergeQuestion {
public:
    explicit FixedAnswer(SaveChoice choice) : choice_(choice) {}
    SaveChoice mergeOrReplace(const std::string& shownName, bool holdsPlayerLines) override {
        asked.emplace_back(shownName, holdsPlayerLines);
        return choice_;
    }
    std::vector<std::pair<std::string, bool>> asked;

private:
    SaveChoice choice_;
};

// A name as the command line hands it over (typed in plain ASCII: both spellings are the same).
NamedFile typedName(const std::string& path) {
    return NamedFile{path, fs::path(path), path};
}

class OutputSavingTest : public test::TempHome {
protected:
    // Replaces the file whole, as "-o FILE" does.
    bool save(const std::string& path, std::string_view text,
              SavedFileKind kind = SavedFileKind::Console) {
        FixedAnswer replace(SaveChoice::Replace);
        return saveBlock(programHostLayout(), typedName(path), kind, text, replace);
    }
    // Everything on drive c:, in order.
    std::vector<fs::path> driveCEntries() const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::recursive_directory_iterator(driveC()))
            found.push_back(entry.path());
        std::sort(found.begin(), found.end());
        return found;
    }
    // Keeps the player's lines, as "-o FILE --merge" does.
    void merge(const std::string& path, std::string_view text, SavedFileKind kind) {
        FixedAnswer merge(SaveChoice::Merge);
        saveBlock(programHostLayout(), typedName(path), kind, text, merge);
    }
};

TEST_F(OutputSavingTest, ListItemsEndWithCrLfAndTextIsWrittenVerbatim) {
    fs::path file = root() / "autoexec.bat";
    save(file.string(), listFileText({"SET FX_GLIDE_SWAPINTERVAL=0", "", "SET SSTV2_GAMMA=1.00"}));
    EXPECT_EQ(readBytes(file), "SET FX_GLIDE_SWAPINTERVAL=0\r\n\r\nSET SSTV2_GAMMA=1.00\r\n");

    save(file.string(), listFileText({}));
    EXPECT_TRUE(fs::exists(file));
    EXPECT_EQ(fs::file_size(file), 0u);

    const std::string alias = "\r\nbind q \"+hook\"\r\nalias x \"y;\xE9\"\n\0tail\r\n"s;
    save(file.string(), alias);
    EXPECT_EQ(readBytes(file), alias);
    save(file.string(), "");
    EXPECT_EQ(fs::file_size(file), 0u);
}

TEST_F(OutputSavingTest, WindowsPathsLandOnDriveC) {
    fs::create_directories(hostPath(programHostLayout(), "c:\\quake2\\baseq2"));
    save("C:\\quake2\\baseq2\\config.cfg", listFileText({"exec alias.cfg"}));
    EXPECT_EQ(readBytes(driveC() / "quake2" / "baseq2" / "config.cfg"), "exec alias.cfg\r\n");
}

TEST_F(OutputSavingTest, AFileThatCannotBeMadeIsNamedAndNothingIsWritten) {
    writeBytes(root() / "regular", "keep");
    const std::string missingFolder = (root() / "no such folder" / "config.cfg").string();
    const std::string underAFile = (root() / "regular" / "config.cfg").string();
    const std::string aFolder = root().string();
    for (const std::string& path : {missingFolder, underAFile, aFolder})
        EXPECT_EQ(messageOf([&] { save(path, "x\r\n"); }), "Cannot create file " + path);
    EXPECT_EQ(messageOf([&] { save("d:\\nowhere\\alias.cfg", "x"); }),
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
    save("c:\\ready.cfg", "drive c: made ready");
    const std::vector<fs::path> before = driveCEntries();
    for (const Refused& c : refused) {
        EXPECT_EQ(messageOf([&] { save(c.path, "x"); }),
                  "Cannot create file " + c.path + ": " + c.reason);
    }
    EXPECT_EQ(driveCEntries(), before);
    // Names that only look like devices are ordinary names.
    for (const char* name : {"console.cfg", "com10.cfg", "lpt.cfg", "com0.cfg", "nul_.cfg"}) {
        save(std::string("c:\\") + name, name);
        EXPECT_EQ(readBytes(driveC() / name), name);
    }

    save("c:\\x.cfg.", "dot");
    save("c:\\y.cfg  ", "blanks");
    save("c:\\z.cfg . .", "both");
    EXPECT_EQ(readBytes(driveC() / "x.cfg"), "dot");
    EXPECT_EQ(readBytes(driveC() / "y.cfg"), "blanks");
    EXPECT_EQ(readBytes(driveC() / "z.cfg"), "both");
}

// Temporary files of a copy killed while saving go with the next save into that folder once they
// are older than any save takes; a young one may be another copy's, and names not ours stay.
TEST_F(OutputSavingTest, OldTemporaryFilesOfAKilledSaveAreRemoved) {
    const fs::path folder = root() / "game";
    fs::create_directories(folder / ".swfolder2.tmp");
    const auto leftover = [&](const std::string& name, std::chrono::minutes age) {
        if (!fs::exists(folder / name))
            writeBytes(folder / name, "half a file");
        fs::last_write_time(folder / name, fs::file_time_type::clock::now() - age);
    };
    using std::chrono::minutes;
    leftover(".swabcd1234.tmp", minutes(16));
    leftover(".sw0000zzzz.tmp", minutes(60 * 24));
    leftover(".swyoung123.tmp", minutes(14));
    leftover(".swfolder2.tmp", minutes(60));   // a folder: never one of ours
    leftover(".swABCD1234.tmp", minutes(60));  // not a name of ours
    leftover(".swabcd123.tmp", minutes(60));   // one letter short
    leftover("x.swabcd1234.tmp", minutes(60)); // a longer name
    leftover("config.cfg", minutes(60));
    save((folder / "config.cfg").string(), "new");
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(folder))
        left.push_back(entry.path().filename().string());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left,
              (std::vector<std::string>{".swABCD1234.tmp", ".swabcd123.tmp", ".swfolder2.tmp",
                                        ".swyoung123.tmp", "config.cfg", "x.swabcd1234.tmp"}));
    EXPECT_EQ(readBytes(folder / "config.cfg"), "new");
}

TEST_F(OutputSavingTest, AWriteThatStopsPartWayKeepsTheOldFile) {
    fs::path file = root() / "config.cfg";
    writeBytes(file, "old content\r\n");
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{4096, 4096};
        setrlimit(RLIMIT_FSIZE, &limit);
        std::vector<std::string> lines(2000, std::string(30, 'x'));
        std::string message = messageOf([&] { save(file.string(), listFileText(lines)); });
        _exit(message == "Stream write error" ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the child did not see \"Stream write error\"";
    EXPECT_EQ(readBytes(file), "old content\r\n");
    for (const auto& entry : fs::directory_iterator(root()))
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos);
}

TEST_F(OutputSavingTest, ANameAsLongAsTheFolderTakesIsSavedAndReplaced) {
    for (std::size_t length : {200u, 241u, 242u, 249u, 255u}) {
        const fs::path file = root() / (std::string(length - 4, 'n') + ".cfg");
        save(file.string(), "first");
        save(file.string(), "second");
        EXPECT_EQ(readBytes(file), "second") << length;
        fs::remove(file);
    }
    const std::string tooLong = (root() / (std::string(252, 'n') + ".cfg")).string();
    EXPECT_EQ(messageOf([&] { save(tooLong, "x"); }), "Cannot create file " + tooLong);
    for (const auto& entry : fs::directory_iterator(root()))
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos);
}

TEST_F(OutputSavingTest, ReplacingKeepsPermissionsAndWritesThroughALink) {
    fs::path file = root() / "alias.cfg";
    writeBytes(file, "old");
    ::chmod(file.c_str(), 0640);
    save(file.string(), "new");
    EXPECT_EQ(readBytes(file), "new");
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);

    fs::create_directories(root() / "real");
    writeBytes(root() / "real" / "config.cfg", "old");
    fs::create_symlink("real/config.cfg", root() / "link.cfg");
    save((root() / "link.cfg").string(), listFileText({"a"}));
    EXPECT_TRUE(fs::is_symlink(root() / "link.cfg"));
    EXPECT_EQ(readBytes(root() / "real" / "config.cfg"), "a\r\n");
}

// Permissions, seen by an ordinary user (root ignores them, so a root run drops to "nobody" in a
// child process).
TEST_F(OutputSavingTest, PermissionsDecideWhatMayBeSaved) {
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
        if (::getuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
            _exit(10);
        int failures = 0;
        // The folder may not be written, the file may: it is rewritten in place.
        failures +=
            messageOf([&] { save((folder / "writable.cfg").string(), "new"); }) != test::kNoError;
        const std::string readOnly = (folder / "read-only.cfg").string();
        failures += messageOf([&] { save(readOnly, "new"); }) != "Cannot create file " + readOnly;
        const std::string fresh = (folder / "new.cfg").string();
        failures += messageOf([&] { save(fresh, "new"); }) != "Cannot create file " + fresh;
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
    const std::string old = "PATH C:\\DOS\nSET SST_GRXCLK=50\r\nLH MOUSE\r\n";
    writeBytes(file, old);
    merge(file.string(), "SET SST_GRXCLK=57\r\n", SavedFileKind::ThreeDfx);
    EXPECT_EQ(readBytes(file), "PATH C:\\DOS\nSET SST_GRXCLK=57\r\nLH MOUSE\r\n");
    EXPECT_EQ(readBytes(root() / "autoexec.bat.bak"), old);

    // No file yet: saved as usual, and no backup.
    const fs::path fresh = root() / "fresh.cfg";
    merge(fresh.string(), "exec alias.cfg\r\n", SavedFileKind::Console);
    EXPECT_EQ(readBytes(fresh), "exec alias.cfg\r\n");
    EXPECT_FALSE(fs::exists(root() / "fresh.cfg.bak"));

    // A file that is not text is left whole, without a backup.
    const fs::path binary = root() / "binary.cfg";
    writeBytes(binary, "set\0x"s);
    EXPECT_EQ(messageOf([&] { merge(binary.string(), "x\r\n", SavedFileKind::Console); }),
              "Cannot read file " + binary.string() + ": not a text file");
    EXPECT_EQ(readBytes(binary), "set\0x"s);
    EXPECT_FALSE(fs::exists(root() / "binary.cfg.bak"));
}

// A folder that takes no new file takes no backup either: the old file stays whole.
TEST_F(OutputSavingTest, AMergeWhoseBackupCannotBeWrittenLeavesTheOldFileWhole) {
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
        const bool named = messageOf([&] {
                               merge(file, "set fov 110\r\n", SavedFileKind::Console);
                           }) == "Cannot create file " + file + ".bak";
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

// The question comes before anything is written, only for a file that is there, and says whether
// that file holds lines of the player's own; Cancel writes nothing.
TEST_F(OutputSavingTest, TheMergeQuestionIsAskedForAFileThatIsThere) {
    const fs::path own = root() / "own.bat";
    const fs::path programsOnly = root() / "programs.bat";
    const fs::path binary = root() / "binary.bat";
    writeBytes(own, "LH MOUSE\r\nSET SST_GRXCLK=50\r\n");
    writeBytes(programsOnly, "SET SST_GRXCLK=50\r\n");
    writeBytes(binary, "SET\0x"s);
    for (const auto& [file, holds] :
         {std::pair{own, true}, std::pair{programsOnly, false}, std::pair{binary, false}}) {
        FixedAnswer cancel(SaveChoice::Cancel);
        const std::string before = readBytes(file);
        EXPECT_FALSE(saveBlock(programHostLayout(), typedName(file.string()),
                               SavedFileKind::ThreeDfx, "SET SST_GRXCLK=57\r\n", cancel));
        EXPECT_EQ(cancel.asked, (std::vector{std::pair{file.string(), holds}}));
        EXPECT_EQ(readBytes(file), before);
        EXPECT_FALSE(fs::exists(file.string() + ".bak"));
    }
    FixedAnswer cancel(SaveChoice::Cancel);
    EXPECT_TRUE(saveBlock(programHostLayout(), typedName((root() / "new.bat").string()),
                          SavedFileKind::ThreeDfx, "x\r\n", cancel));
    EXPECT_TRUE(cancel.asked.empty());
    // Text that is no block is never merged: no question.
    writeBytes(root() / "fields.txt", "LH MOUSE\r\n");
    EXPECT_TRUE(saveBlock(programHostLayout(), typedName((root() / "fields.txt").string()),
                          std::nullopt, "fields\n", cancel));
    EXPECT_TRUE(cancel.asked.empty());
    EXPECT_EQ(readBytes(root() / "fields.txt"), "fields\n");
}

// A merge refuses every name a plain save refuses, before it reads or writes anything.
TEST_F(OutputSavingTest, AMergeRefusesTheNamesWindowsRefuses) {
    save("c:\\ready.cfg", "drive c: made ready");
    const std::vector<fs::path> before = driveCEntries();
    const std::pair<std::string, std::string> refused[] = {
        {"c:\\con", "\"con\" is the name of a device"},
        {"c:\\nul", "\"nul\" is the name of a device"},
        {"c:\\aux.cfg", "\"aux.cfg\" is the name of a device"},
        {"c:\\q?.cfg", "a file name cannot hold \"?\""},
        {"c:\\a<b>.cfg", "a file name cannot hold \"<\""},
    };
    for (const auto& [path, reason] : refused) {
        EXPECT_EQ(messageOf([&] { merge(path, "set fov 110\r\n", SavedFileKind::Console); }),
                  "Cannot create file " + path + ": " + reason);
    }
    EXPECT_EQ(driveCEntries(), before);
}

// A FIFO would hang the read, /dev/zero would fill the memory, and a device (as root) would be
// replaced by a regular file: a save or a merge refuses whatever is no regular file, and leaves
// it as it is. Run in a child with an alarm, so that a hang fails instead of blocking the tests.
TEST_F(OutputSavingTest, OnlyARegularFileIsSavedOverOrMergedInto) {
    const fs::path fifo = root() / "fifo.cfg";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0666), 0);
    const fs::path zero = root() / "zero.cfg";
    fs::create_symlink("/dev/zero", zero);
    const fs::path null = root() / "null.cfg";
    fs::create_symlink("/dev/null", null);
    for (const fs::path& target : {fifo, zero, null}) {
        for (const bool merging : {false, true}) {
            pid_t child = fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                ::alarm(10);
                const std::string message = messageOf([&] {
                    if (merging)
                        merge(target.string(), "set fov 110\r\n", SavedFileKind::Console);
                    else
                        save(target.string(), "set fov 110\r\n");
                });
                _exit(message == "Cannot create file " + target.string() + ": not a regular file"
                          ? 0
                          : 1);
            }
            int status = 0;
            ASSERT_EQ(waitpid(child, &status, 0), child);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
                << target << (merging ? " merged" : " saved") << ": "
                << (WIFSIGNALED(status) ? "killed (hung)" : "another message");
            EXPECT_FALSE(fs::exists(target.string() + ".bak"));
        }
    }
    EXPECT_TRUE(fs::is_fifo(fs::symlink_status(fifo)));
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(zero)));
    EXPECT_TRUE(fs::is_character_file(fs::status(null)));
}

// An old file too large for a settings file is not merged, and is left whole.
TEST_F(OutputSavingTest, AMergeRefusesAnOldFileTooLargeForASettingsFile) {
    const fs::path file = root() / "autoexec.cfg";
    const std::string old = "bind x +attack\r\n" + std::string(kMaxSavedFileSize, '#');
    writeBytes(file, old);
    EXPECT_EQ(messageOf([&] { merge(file.string(), "set fov 110\r\n", SavedFileKind::Console); }),
              "Cannot read file " + file.string() + ": too large for a settings file");
    EXPECT_EQ(readBytes(file), old);
    EXPECT_FALSE(fs::exists(file.string() + ".bak"));
}

// A backup that is a symbolic link is replaced itself: what the link points to (the file itself,
// or a file elsewhere) is never written through it.
TEST_F(OutputSavingTest, ABackupThatIsALinkIsReplacedNotWrittenThrough) {
    const std::string old = "bind x +attack\r\nset fov 90\r\n";
    const fs::path elsewhere = root() / "elsewhere" / "keep.txt";
    writeBytes(elsewhere, "not the player's backup");
    const fs::path file = root() / "autoexec.cfg";
    for (const fs::path& pointsTo : {file, elsewhere, root() / "nothing yet"}) {
        writeBytes(file, old);
        const fs::path backup = file.string() + ".bak";
        fs::remove(backup);
        fs::create_symlink(pointsTo, backup);
        merge(file.string(), "set fov 110\r\n", SavedFileKind::Console);
        EXPECT_FALSE(fs::is_symlink(fs::symlink_status(backup))) << pointsTo;
        EXPECT_EQ(readBytes(backup), old) << pointsTo;
        EXPECT_EQ(readBytes(file), "bind x +attack\r\nset fov 110\r\n") << pointsTo;
    }
    EXPECT_EQ(readBytes(elsewhere), "not the player's backup");
    EXPECT_FALSE(fs::exists(root() / "nothing yet"));
}

// The backup holds the old file's bytes, so it gets the old file's permissions: a private file
// (it may hold an rcon password) never gets a backup that others may read, whatever the umask
// or an older backup allowed.
TEST_F(OutputSavingTest, TheBackupTakesTheOldFilesPermissions) {
    const mode_t umaskBefore = ::umask(022);
    for (const mode_t mode : {0600u, 0640u, 0604u}) {
        for (const bool olderBackup : {false, true}) {
            const fs::path file = root() / "server.cfg";
            const fs::path backup = root() / "server.cfg.bak";
            fs::remove(backup);
            writeBytes(file, "set rcon_password secret\r\nset fov 90\r\n");
            ::chmod(file.c_str(), mode);
            if (olderBackup) {
                writeBytes(backup, "older");
                ::chmod(backup.c_str(), 0666);
            }
            merge(file.string(), "set fov 110\r\n", SavedFileKind::Console);
            struct stat info {};
            ASSERT_EQ(::stat(backup.c_str(), &info), 0);
            EXPECT_EQ(info.st_mode & 07777, mode) << std::oct << mode << " " << olderBackup;
            ASSERT_EQ(::stat(file.c_str(), &info), 0);
            EXPECT_EQ(info.st_mode & 07777, mode);
        }
    }
    ::umask(umaskBefore);
}

// A file picked on the host (the window's save dialog) that lies on drive c: is named as the
// player knows it, its host path as a detail line, and a name Windows refuses is refused there
// too.
TEST_F(OutputSavingTest, AFilePickedOnDriveCIsNamedAsThePlayerKnowsIt) {
    save("c:\\ready.cfg", "drive c: made ready");
    const fs::path con = driveC() / "con";
    FixedAnswer replace(SaveChoice::Replace);
    EXPECT_EQ(messageOf([&] {
                  saveBlock(programHostLayout(), NamedFile{con.string(), con},
                            SavedFileKind::Console, "x", replace);
              }),
              "Cannot create file c:\\con: \"con\" is the name of a device\n(on this computer: " +
                  con.string() + ")");
    EXPECT_FALSE(fs::exists(con));

    const fs::path file = driveC() / "autoexec.cfg";
    writeBytes(file, "bind x +attack\r\n");
    FixedAnswer merge(SaveChoice::Merge);
    EXPECT_TRUE(saveBlock(programHostLayout(), NamedFile{file.string(), file},
                          SavedFileKind::Console, "set fov 110\r\n", merge));
    EXPECT_EQ(merge.asked, (std::vector{std::pair{std::string("c:\\autoexec.cfg"), true}}));
    EXPECT_EQ(readBytes(file.string() + ".bak"), "bind x +attack\r\n");

    // Off the drives a file is named by its host path alone.
    const fs::path missing = root() / "no such folder" / "x.cfg";
    EXPECT_EQ(messageOf([&] {
                  saveBlock(programHostLayout(), NamedFile{missing.string(), missing},
                            SavedFileKind::Console, "x", replace);
              }),
              "Cannot create file " + missing.string());
}

TEST_F(OutputSavingTest, TheSaveDialogOpensInTheGameFolder) {
    fs::create_directories(driveC() / "quake2");
    save("c:\\ready.cfg", "drive c: made ready");
    const auto opensIn = [](const fs::path& folder, const fs::path& expected) {
        return fs::equivalent(folder, expected);
    };
    const HostLayout& layout = programHostLayout();
    EXPECT_TRUE(opensIn(saveDialogFolder(layout, "c:\\quake2", false), driveC() / "quake2"));
    EXPECT_TRUE(opensIn(saveDialogFolder(layout, "c:\\quake2", true), driveC() / "quake2"));
    fs::create_directories(driveC() / "quake2" / "baseq2");
    EXPECT_TRUE(
        opensIn(saveDialogFolder(layout, "c:\\quake2", true), driveC() / "quake2" / "baseq2"));
    EXPECT_TRUE(opensIn(saveDialogFolder(layout, "c:\\quake2", false), driveC() / "quake2"));
}

} // namespace
} // namespace setwright
