/*
 * Checks that a shortcut named under c:\windows\desktop is written to the folder that the user's
 * registry records as Desktop, and that an unusable record makes the write throw. Each test sets
 * that value, writes a link through PBShellLink and looks at the resulting name and files. The
 * value is the real one of the account running the tests, so tests that change it must not run at
 * the same time.
 */
#include "actions/shell_link.h"
#include "platform/user_registry.h"
#include "platform/windows_text.h"
#include "win_test_support.h"

#include <gtest/gtest.h>

namespace setwright {
namespace {

namespace fs = std::filesystem;
using test::readBytes;
using test::readRaw;
using test::writeRaw;

const std::wstring kShellFolders =
    L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";

// Points the user's recorded desktop at a scratch folder for one test, and back afterwards.
class ShellFoldersDesktopTest : public test::ScratchFolder {
protected:
    void SetUp() override {
        ScratchFolder::SetUp();
        saved_ = readRaw(kShellFolders, L"Desktop");
    }
    void TearDown() override {
        // Type and raw bytes go back unchanged, so an expandable value stays expandable. If there
        // was no value before, it is deleted instead of being left empty.
        if (saved_)
            writeRaw(kShellFolders, L"Desktop", saved_->type, saved_->bytes.data(),
                     static_cast<DWORD>(saved_->bytes.size()));
        else
            RegDeleteKeyValueW(HKEY_CURRENT_USER, kShellFolders.c_str(), L"Desktop");
        ScratchFolder::TearDown();
    }
    void recordDesktop(const std::wstring& folder, DWORD type = REG_SZ) {
        // The size is in bytes and includes the closing zero: ten characters give 22. A failed
        // ASSERT leaves only this helper, and the calling test goes on.
        ASSERT_TRUE(writeRaw(kShellFolders, L"Desktop", type, folder.c_str(),
                             static_cast<DWORD>((folder.size() + 1) * sizeof(wchar_t))));
    }
    std::string writeGameShortcut() {
        std::unique_ptr<Registry> registry = openUserRegistry(HostLayout::fromEnvironment());
        PBShellLink link(*registry, HostLayout::fromEnvironment());
        link.setWorkingDir("c:\\quake2");
        link.setArguments("+set game ctf");
        link.setTarget("c:\\quake2\\quake2.exe");
        link.setIconFile("c:\\games\\Tobrix\\q2ico.ico");
        link.setFileName("c:\\windows\\desktop\\Q2startup by Tobrix.lnk");
        link.write();
        // Read after write(), so the caller sees where the link went, not the name set above.
        return link.fileName();
    }

private:
    std::optional<test::RawValue> saved_;
};

TEST_F(ShellFoldersDesktopTest, ShortcutsLandInTheRecordedDesktopFolder) {
    const fs::path desktop = folder() / L"Bureau \u00E9";
    fs::create_directory(desktop);
    recordDesktop(desktop.wstring());
    const std::string name = writeGameShortcut();
    EXPECT_EQ(name, wideToAnsi(desktop.wstring()) + "\\Q2startup by Tobrix.lnk");
    const std::string bytes = readBytes(desktop / "Q2startup by Tobrix.lnk");
    ASSERT_GE(bytes.size(), 76u);
    // The explicit length 4 is needed because the literal holds zeros; 0x4C is 76, stored lowest
    // byte first.
    EXPECT_EQ(bytes.substr(0, 4), std::string("\x4C\x00\x00\x00", 4)); // the header's size
}

TEST_F(ShellFoldersDesktopTest, AnExpandableValueIsTakenAsWritten) {
    // REG_EXPAND_SZ is accepted just like REG_SZ.
    recordDesktop(folder().wstring(), REG_EXPAND_SZ);
    writeGameShortcut();
    EXPECT_TRUE(fs::exists(folder() / "Q2startup by Tobrix.lnk"));
}

// Without a usable desktop nothing is written: not into the current drive's root, not elsewhere.
TEST_F(ShellFoldersDesktopTest, WithoutAUsableDesktopNothingIsWritten) {
    // An empty desktop joined with the file name would give exactly this path, in the root of the
    // current drive.
    const std::wstring root = L"\\Q2startup by Tobrix.lnk";
    // Such a file may already be there, so the checks ask for no change, not for absence.
    const bool wasThere = fs::exists(root);
    struct Case {
        std::wstring value;
        DWORD type;
    };
    // The cases are an empty path, a relative one, a network share and a wrong type. For the last,
    // one character plus the closing zero makes the four bytes of a DWORD 1.
    for (const Case& c : {Case{L"", REG_SZ}, Case{L"Desktop", REG_SZ},
                          Case{L"\\\\server\\share\\Desktop", REG_SZ}, Case{L"\x01", REG_DWORD}}) {
        SCOPED_TRACE(fs::path(c.value).string());
        recordDesktop(c.value, c.type);
        EXPECT_THROW(writeGameShortcut(), AppError);
        EXPECT_EQ(fs::exists(root), wasThere);
        EXPECT_FALSE(fs::exists(fs::current_path() / "Q2startup by Tobrix.lnk"));
    }
    // The last case has no value at all; TearDown puts the saved one back.
    RegDeleteKeyValueW(HKEY_CURRENT_USER, kShellFolders.c_str(), L"Desktop");
    EXPECT_THROW(writeGameShortcut(), AppError);
    EXPECT_EQ(fs::exists(root), wasThere);
}

} // namespace
} // namespace setwright
