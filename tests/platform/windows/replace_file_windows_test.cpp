/*
 * Checks what replaceFile does to files on disk: a call is expected either to put the new bytes
 * under the name or to throw FileReplaceError and leave the old file as it was. Each test works in
 * a scratch folder that the fixture's base class makes before it and removes after it. Several set
 * up an obstacle or an attribute with direct Win32 calls, then replace the file and read back its
 * bytes and the folder's listing. One goes through saveBlock to check the error text, and the last
 * kills a second program while it saves.
 */
#include "actions/output_saving.h"
#include "model/app_error.h"
#include "platform/host_paths.h"
#include "platform/replace_file.h"
#include "platform/windows_text.h"
#include "save_forever.h"
#include "win_test_support.h"

#include <gtest/gtest.h>
#include <random>

namespace setwright {
namespace {

namespace fs = std::filesystem;
using test::readBytes;
using test::writeBytes;

class ReplaceFileTest : public test::ScratchFolder {
protected:
    // Files in the folder apart from the given one: temporary files left behind.
    std::vector<fs::path> others(const fs::path& kept) const {
        std::vector<fs::path> found;
        // Whole paths are compared, so kept has to be built from folder() as well, or the file
        // itself would count as left behind.
        for (const auto& entry : fs::directory_iterator(folder()))
            if (entry.path() != kept)
                found.push_back(entry.path());
        return found;
    }

    // Temporary files of replacing (".sw<letters>.tmp") left in the folder.
    std::vector<fs::path> temporaries() const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(folder())) {
            const std::wstring name = entry.path().filename().wstring();
            if (name.starts_with(L".sw") && name.ends_with(L".tmp"))
                found.push_back(entry.path());
        }
        return found;
    }

    // Returns the stage carried by the expected error. Another type of exception passes through
    // and fails the test.
    FileReplaceError::Stage stageOfReplace(const fs::path& file, const std::string& bytes) {
        try {
            replaceFile(file, bytes);
        } catch (const FileReplaceError& error) {
            return error.stage();
        }
        ADD_FAILURE() << "the file was replaced";
        // Reached only when nothing was thrown. The callers expect Create, so this value makes
        // their comparison fail too.
        return FileReplaceError::Stage::Write;
    }
};

TEST_F(ReplaceFileTest, ANewFileGetsExactlyTheBytes) {
    const fs::path file = folder() / "autoexec.bat";
    const std::string bytes = "SET SST_GAMMA=1.3\r\n\x00\x80\r\n";
    replaceFile(file, bytes);
    EXPECT_EQ(readBytes(file), bytes);
    EXPECT_TRUE(others(file).empty());
}

TEST_F(ReplaceFileTest, AnExistingFileIsReplacedAndKeepsItsAttributes) {
    const fs::path file = folder() / "config.cfg";
    writeBytes(file, "an older and much longer content\r\n");
    ASSERT_TRUE(SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE));
    replaceFile(file, "new\r\n");
    EXPECT_EQ(readBytes(file), "new\r\n");
    // A newly created file is not hidden by itself, so this bit must have been carried over from
    // the old file.
    EXPECT_TRUE(GetFileAttributesW(file.c_str()) & FILE_ATTRIBUTE_HIDDEN);
    EXPECT_TRUE(others(file).empty());
}

TEST_F(ReplaceFileTest, NamesBeyondWindows1252AreReached) {
    // The first character has no Windows-1252 code and the second has one, so a name passed
    // through that code page would not survive.
    const fs::path file = folder() / L"\u4E2D\u00E9.cfg";
    replaceFile(file, "x");
    EXPECT_EQ(readBytes(file), "x");
}

// Windows refuses to replace a read-only file; Wine would replace it, so the check is ours.
TEST_F(ReplaceFileTest, AReadOnlyFileIsRefusedAndStaysAsItWas) {
    const fs::path file = folder() / "alias.cfg";
    writeBytes(file, "old");
    // The attribute would also hinder deletion, but the base class resets attributes before it
    // removes the folder.
    ASSERT_TRUE(SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_READONLY));
    EXPECT_EQ(stageOfReplace(file, "new"), FileReplaceError::Stage::Create);
    EXPECT_EQ(readBytes(file), "old");
    EXPECT_TRUE(others(file).empty());
}

TEST_F(ReplaceFileTest, AFolderOrAMissingFolderIsRefused) {
    fs::create_directory(folder() / "sub");
    EXPECT_EQ(stageOfReplace(folder() / "sub", "x"), FileReplaceError::Stage::Create);
    EXPECT_EQ(stageOfReplace(folder() / "missing" / "x.cfg", "x"), FileReplaceError::Stage::Create);
}

// A reader that lets others delete the file keeps reading the old bytes while the new file takes
// the name.
TEST_F(ReplaceFileTest, AFileOpenForReadingWithDeleteSharingIsReplaced) {
    const fs::path file = folder() / "config.cfg";
    writeBytes(file, "old bytes");
    HANDLE reader = CreateFileW(file.c_str(), GENERIC_READ,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(reader, INVALID_HANDLE_VALUE);
    // The reader's handle stays open across the replacement and belongs to the old file, not to
    // its name.
    replaceFile(file, "new bytes");
    char buffer[16] = {};
    DWORD read = 0;
    EXPECT_TRUE(ReadFile(reader, buffer, sizeof buffer, &read, nullptr));
    CloseHandle(reader);
    // Both contents are 9 bytes long, so read is 9 either way and only the text tells which file
    // the handle reads.
    EXPECT_EQ(std::string(buffer, read), "old bytes");
    EXPECT_EQ(readBytes(file), "new bytes");
}

// A reader that does not share deletion holds the name: the save fails and changes nothing.
TEST_F(ReplaceFileTest, AFileHeldWithoutDeleteSharingIsNotTouched) {
    const fs::path file = folder() / "config.cfg";
    writeBytes(file, "old bytes");
    HANDLE reader = CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(reader, INVALID_HANDLE_VALUE);
    EXPECT_EQ(stageOfReplace(file, "new bytes"), FileReplaceError::Stage::Create);
    CloseHandle(reader);
    EXPECT_EQ(readBytes(file), "old bytes");
    EXPECT_TRUE(temporaries().empty());
}

TEST_F(ReplaceFileTest, SavingReportsARefusedFileWithTheUsualMessage) {
    const fs::path file = folder() / "autoexec.bat";
    writeBytes(file, "old");
    ASSERT_TRUE(SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_READONLY));
    std::string ansiPath;
    ASSERT_TRUE(wideToAnsiExactly(file.wstring(), ansiPath));
    try {
        // Saved as the command line saves "-o FILE", the merge question answered "replace".
        struct Replace final : MergeQuestion {
            // Answers without looking at its arguments, so the save goes on to replace "old"
            // instead of merging with it.
            SaveChoice mergeOrReplace(const std::string&, bool) override {
                return SaveChoice::Replace;
            }
        } replace;
        saveBlock(HostLayout::fromEnvironment(), NamedFile{ansiPath, file, ansiPath},
                  SavedFileKind::ThreeDfx, "new", replace);
        ADD_FAILURE() << "saved over a read-only file";
    } catch (const AppError& error) {
        EXPECT_EQ(std::string(error.what()), "Cannot create file " + ansiPath);
    }
    EXPECT_EQ(readBytes(file), "old");
}

// save_forever.exe, found from this test program's own place.
fs::path saverProgram() {
    // The call returns the length without the terminating zero, and resize cuts the buffer to it.
    std::wstring self(MAX_PATH, L'\0');
    self.resize(GetModuleFileNameW(nullptr, self.data(), static_cast<DWORD>(self.size())));
    return (fs::path(self).parent_path() / SETWRIGHT_SAVER_FROM_TESTS).lexically_normal();
}

// A process saving over a file again and again is killed at random moments, 50 times: the file
// holds one of the two contents whole every time, never nothing and never a part.
TEST_F(ReplaceFileTest, AKillAtAnyMomentLeavesTheOldFileOrTheNewOne) {
    // The contents differ in letter and length, 70002 bytes against 9002, so a cut or mixed file
    // equals neither.
    const fs::path file = folder() / "config.cfg";
    const std::string first = test::saveForeverContent(0);
    const std::string second = test::saveForeverContent(1);
    writeBytes(file, first);
    std::mt19937 random(std::random_device{}());
    std::uniform_int_distribution<DWORD> delay(0, 40);
    const std::wstring eventName = L"setwright-saver-" + test::randomSuffix();
    for (int kill = 0; kill < 50; ++kill) {
        SCOPED_TRACE(kill);
        // Made before the process starts, because the saver only opens an event that exists. It is
        // manual-reset and starts unset. Each round closes it after the saver has ended, so the
        // next round's event of the same name is a new, unset one.
        HANDLE started = CreateEventW(nullptr, TRUE, FALSE, eventName.c_str());
        ASSERT_NE(started, nullptr);
        // CreateProcessW may write into the command line, so it needs a modifiable string. The
        // event name holds no blanks and goes unquoted.
        std::wstring commandLine =
            L"\"" + saverProgram().wstring() + L"\" \"" + file.wstring() + L"\" " + eventName;
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION process{};
        ASSERT_TRUE(CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                                   nullptr, &startup, &process))
            << "cannot start " << saverProgram().string();
        // The result is kept and checked only after the cleanup, so a timeout does not leave the
        // saver running.
        const DWORD waited = WaitForSingleObject(started, 30000);
        // The delay of 0 to 40 ms counts from the first save, so the kill falls somewhere in the
        // saves that follow.
        Sleep(delay(random));
        TerminateProcess(process.hProcess, 9);
        // TerminateProcess returns before the process is gone. Without this wait the file could be
        // read while the saver still holds or changes it.
        WaitForSingleObject(process.hProcess, INFINITE);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
        CloseHandle(started);
        ASSERT_EQ(waited, WAIT_OBJECT_0) << "the saver never saved";
        const std::string now = readBytes(file);
        ASSERT_TRUE(now == first || now == second)
            << "the file holds " << now.size() << " bytes, neither content";
    }
}

} // namespace
} // namespace setwright
