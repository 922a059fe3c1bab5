/*
 * Checks how a shortcut is configured, named and written as a .lnk file. Most tests fill a
 * PBShellLink through its setters, call write, and then read the file back twice: through lnkinfo
 * for the texts and as raw bytes for the header. Two tests skip that class and feed
 * encodeShellLink directly, so no desktop folder is involved. The desktop folder comes from the
 * registry, which the fixture and its links share, so a test must record a different folder before
 * it calls setFileName. Refusals are judged by their message and by what is left on disk.
 */
#include "actions/app/program_layout.h"
#include "actions/shell_link.h"
#include "formats/shell_link_format.h"
#include "model/app_error.h"
#include "platform/hive_registry.h"
#include "tests/support/error_message.h"
#include "tests/support/lnkinfo.h"
#include "tests/support/temp_home.h"

#include <functional>
#include <gtest/gtest.h>

namespace setwright {
namespace {

namespace fs = std::filesystem;
using test::readBytes;
using test::runLnkinfo;

// Reads four bytes as a little-endian number, starting from the highest: 4C 00 00 00 gives 0x4C.
// The cast to unsigned char keeps a byte of 0x80 or more from being sign-extended over the upper
// bits. An offset too near the end makes at() throw instead of reading past the string.
std::uint32_t u32At(const std::string& bytes, std::size_t offset) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) |
                static_cast<unsigned char>(bytes.at(offset + static_cast<std::size_t>(i)));
    return value;
}

// Keeps lnkinfo's output order, because the caller compares the result as a path from the root
// down to the file.
std::vector<std::string> shellItemNames(const test::LnkInfo& info) {
    std::vector<std::string> names;
    for (const auto& [label, value] : info.entries)
        if (label == "Name" || label == "Volume name" || label == "Shell folder name")
            names.push_back(value);
    return names;
}

class ShellLinkTest : public test::TempHome {
protected:
    // Built on the first call, which comes from a test body and so after the temporary home is set
    // up. Later calls return the same object, so a value a test records here is seen by links made
    // earlier.
    HiveRegistry& registry() {
        if (!registry_)
            registry_.emplace(programHostLayout());
        return *registry_;
    }
    PBShellLink makeLink() { return PBShellLink(registry(), programHostLayout()); }

    // The setters only hold values until write. The exception is the file name, which setFileName
    // resolves against the desktop recorded at that moment.
    void fillGameShortcut(PBShellLink& link, const std::string& arguments) {
        link.setWorkingDir("c:\\quake2");
        link.setArguments(arguments);
        link.setTarget("c:\\quake2\\quake2.exe");
        link.setIconFile("c:\\games\\Tobrix\\q2ico.ico");
        link.setFileName("c:\\windows\\desktop\\Q2startup by Tobrix.lnk");
    }

    static std::string messageOfWrite(PBShellLink& link) {
        return test::messageOf([&] { link.write(); });
    }

private:
    // Being a fixture member, it outlives the links that are locals of a test body.
    std::optional<HiveRegistry> registry_;
};

TEST_F(ShellLinkTest, WritesWhatTheShellNeedsToStartTheGame) {
    PBShellLink link = makeLink();
    // E9 is one byte in the argument text. The lnkinfo output is UTF-8, so the same letter is
    // expected back as C3 A9.
    fillGameShortcut(link, "+set dedicated 0 +set hostname \"my \xE9 server\"");
    link.write();

    fs::path file = desktop() / "Q2startup by Tobrix.lnk";
    ASSERT_TRUE(fs::exists(file));
    test::LnkInfo info = runLnkinfo(file);
    ASSERT_EQ(info.exitCode, 0) << info.output;
    EXPECT_EQ(info.fields["Local path"], "c:\\quake2\\quake2.exe");
    EXPECT_EQ(info.fields["Working directory"], "c:\\quake2");
    EXPECT_EQ(info.fields["Command line arguments"],
              "+set dedicated 0 +set hostname \"my \xC3\xA9 server\"");
    EXPECT_EQ(info.fields["Icon location"], "c:\\games\\Tobrix\\q2ico.ico");
    EXPECT_EQ(info.fields["Icon index"], "0");
    EXPECT_FALSE(info.has("Description"));
    // The target is also stored as a chain of items, one for each step of the path, and the drive
    // appears there in upper case although the target was given as c:.
    EXPECT_EQ(shellItemNames(info),
              (std::vector<std::string>{"My Computer", "C:\\", "quake2", "quake2.exe"}));

    // Show command and hot key are read from the header (this lnkinfo misreports them).
    std::string bytes = readBytes(file);
    // Stops the test on a truncated file before the fixed header offsets below are read.
    ASSERT_GE(bytes.size(), 0x4Cu);
    EXPECT_EQ(u32At(bytes, 0x00), 0x4Cu);
    std::uint32_t flags = u32At(bytes, 0x14);
    EXPECT_EQ(flags, 0x01u | 0x02u | 0x10u | 0x20u | 0x40u | 0x80u); // no name, no hot key
    EXPECT_EQ(u32At(bytes, 0x38), 0u);                               // icon index
    EXPECT_EQ(u32At(bytes, 0x3C), 1u);                               // SW_SHOWNORMAL
    // The hot key fills only the low 16 bits, so the mask drops the two bytes that follow it.
    EXPECT_EQ(u32At(bytes, 0x40) & 0xFFFF, 0u);                      // hot key
    EXPECT_EQ(u32At(bytes, bytes.size() - 4), 0u);                   // terminal block
}

TEST_F(ShellLinkTest, EmptyTextsAreLeftOut) {
    ShellLinkContent content;
    content.target = "c:\\games\\Tobrix\\Tobrix.exe";
    content.workingDir = "c:\\games\\Tobrix\\";
    fs::path file = root() / "own.lnk";
    test::writeBytes(file, encodeShellLink(content));
    test::LnkInfo info = runLnkinfo(file);
    ASSERT_EQ(info.exitCode, 0) << info.output;
    EXPECT_EQ(info.fields["Local path"], "c:\\games\\Tobrix\\Tobrix.exe");
    EXPECT_EQ(info.fields["Working directory"], "c:\\games\\Tobrix\\");
    EXPECT_FALSE(info.has("Command line arguments"));
    EXPECT_FALSE(info.has("Icon location"));
    // Compared with the full shortcut above, bits 0x20 and 0x40 are missing, matching the absent
    // arguments and icon. An empty text must clear its flag as well as its string.
    EXPECT_EQ(u32At(readBytes(file), 0x14), 0x01u | 0x02u | 0x10u | 0x80u);
}

TEST_F(ShellLinkTest, OnlyADrivePathTargetClaimsAVolumeAnyOtherIsARelativePath) {
    struct Case {
        std::string target;
        bool drivePath;
    };
    // A drive path needs a letter, a colon and a backslash together. That is why c:quake2.exe and
    // \quake2.exe, which each lack a part, count as relative.
    const Case cases[] = {
        {"c:\\quake2\\quake2.exe", true},  {"D:\\games\\quake2.exe", true},
        {"quake2\\quake2.exe", false}, // Edit5=quake2
        {"\\quake2.exe", false},       // Edit5 empty
        {"c:quake2.exe", false},       // relative to drive c:'s current folder
        {"..\\quake2\\quake2.exe", false},
    };
    for (const Case& c : cases) {
        ShellLinkContent content;
        content.target = c.target;
        content.workingDir = "quake2";
        fs::path file = root() / "link.lnk";
        test::writeBytes(file, encodeShellLink(content));
        test::LnkInfo info = runLnkinfo(file);
        ASSERT_EQ(info.exitCode, 0) << c.target << info.output;
        // The mask 0x0B keeps bits 0x01, 0x02 and 0x08. A drive path must give 0x03 and any other
        // target 0x08, so the two forms never appear together.
        const std::uint32_t flags = u32At(readBytes(file), 0x14);
        if (c.drivePath) {
            EXPECT_EQ(info.fields["Local path"], c.target);
            EXPECT_FALSE(info.has("Relative path")) << c.target;
            EXPECT_EQ(flags & 0x0Bu, 0x03u) << c.target; // IDList and LinkInfo
        } else {
            EXPECT_FALSE(info.has("Local path")) << c.target;
            EXPECT_EQ(info.fields["Relative path"], c.target);
            EXPECT_EQ(flags & 0x0Bu, 0x08u) << c.target; // the relative path alone
        }
        EXPECT_EQ(info.fields["Working directory"], "quake2") << c.target;
    }
}

TEST_F(ShellLinkTest, FileNameRule) {
    // The capitals differ from the paths given below, which shows that the folder in each result
    // comes from the registry.
    ASSERT_TRUE(registry().setStringValue(shellFoldersKey, "Desktop", "C:\\WINDOWS\\Desktop"));
    struct Case {
        std::string given;
        std::string resolved;
    };
    // Only the part after the last backslash or colon survives, so x:name.LnK becomes name.LnK. An
    // ending of .lnk in any case is kept, and any other name gains one, as notes.txt becomes
    // notes.txt.lnk. A dot in a folder, as in a.b\c, plays no part. When nothing is left before
    // the ending, the whole result is empty.
    const Case cases[] = {
        {"c:\\windows\\desktop\\Q2startup by Tobrix.lnk",
         "C:\\WINDOWS\\Desktop\\Q2startup by Tobrix.lnk"},
        {"d:\\elsewhere\\Tobrix.lnk", "C:\\WINDOWS\\Desktop\\Tobrix.lnk"},
        {"x:name.LnK", "C:\\WINDOWS\\Desktop\\name.LnK"},
        {"Tobrix", "C:\\WINDOWS\\Desktop\\Tobrix.lnk"},
        {"a\\notes.txt", "C:\\WINDOWS\\Desktop\\notes.txt.lnk"},
        {"a.b\\c", "C:\\WINDOWS\\Desktop\\c.lnk"},
        {"c:\\x\\.lnk", ""},
        {"c:\\x\\.LNK", ""},
        {"c:\\x\\", ""},
        {"c:\\x\\a.lnk.bak", "C:\\WINDOWS\\Desktop\\a.lnk.bak.lnk"},
    };
    for (const Case& c : cases) {
        // A new link for each case, so that no name held from the case before can affect the
        // result.
        PBShellLink link = makeLink();
        link.setFileName(c.given);
        EXPECT_EQ(link.fileName(), c.resolved) << c.given;
    }
}

TEST_F(ShellLinkTest, AGivenNameEqualToTheHeldNameChangesNothing) {
    PBShellLink link = makeLink();
    link.setFileName("c:\\windows\\desktop\\Tobrix.lnk");
    const std::string held = link.fileName();
    EXPECT_EQ(held, desktop().string() + "\\Tobrix.lnk");

    ASSERT_TRUE(registry().setStringValue(shellFoldersKey, "Desktop", "C:\\Elsewhere"));
    // Had the rule run here, the name would have moved to C:\Elsewhere\Tobrix.lnk.
    link.setFileName(held); // same bytes as held: the rule does not run
    EXPECT_EQ(link.fileName(), held);
    link.setFileName("c:\\windows\\desktop\\Tobrix.lnk"); // a different name: it does
    EXPECT_EQ(link.fileName(), "C:\\Elsewhere\\Tobrix.lnk");
}

// A shortcut goes onto a desktop or nowhere: never into a drive's root or the current folder.
TEST_F(ShellLinkTest, WithoutAUsableDesktopNothingIsWritten) {
    struct Case {
        std::string name;
        std::function<void(HiveRegistry&)> record;
        std::string message;
    };
    // The value is captured by copy because the returned function runs later, in the loop. A
    // failed ASSERT_TRUE inside it leaves only that function, not the test.
    const auto desktopValue = [](RegistryValue value) {
        return [value](HiveRegistry& r) {
            ASSERT_TRUE(r.setValue(shellFoldersKey, desktopValueName, value));
        };
    };
    const auto desktopText = [&](const std::string& text) {
        return desktopValue(RegistryValue{reg_type::string, text});
    };
    const std::string none = "No desktop folder is recorded in the registry";
    // The cases run in order on one registry, each replacing what the last one recorded. The
    // number case passes a length of 4 because its text contains zero bytes and would otherwise
    // end after the first byte.
    const Case cases[] = {
        {"no key", [](HiveRegistry& r) { r.deleteKeyTree(shellFoldersKey); }, none},
        {"no value",
         [](HiveRegistry& r) {
             // Deleting and then creating the key leaves it present but without values, unlike the
             // case before.
             r.deleteKeyTree(shellFoldersKey);
             r.createKey(shellFoldersKey);
         },
         none},
        {"empty", desktopText(""), none},
        {"a number", desktopValue(RegistryValue{reg_type::dword, std::string("\x01\0\0\0", 4)}),
         none},
        {"relative", desktopText("Desktop"), "The desktop folder Desktop is not a full path"},
        {"drive-relative", desktopText("c:Desktop"),
         "The desktop folder c:Desktop is not a full path"},
        {"on the current drive", desktopText("\\Desktop"),
         "The desktop folder \\Desktop is not a full path"},
        {"network", desktopText("\\\\server\\share\\Desktop"),
         "The desktop folder \\\\server\\share\\Desktop is on the network"},
        {"another drive", desktopText("d:\\x"), "Cannot find the desktop folder d:\\x"},
        {"a device", desktopText("c:\\nul"),
         "Cannot find the desktop folder c:\\nul: \"nul\" is the name of a device"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.record(registry());
        PBShellLink link = makeLink();
        // This call is outside messageOfWrite, so an unusable desktop must not make a setter
        // throw; the error has to come from write.
        fillGameShortcut(link, "+set dedicated 0");
        EXPECT_EQ(messageOfWrite(link), c.message);
        EXPECT_FALSE(fs::exists(driveC() / "Q2startup by Tobrix.lnk"));
        EXPECT_FALSE(fs::exists(fs::current_path() / "Q2startup by Tobrix.lnk"));
        // Looking for a folder on d: must not create that drive.
        EXPECT_FALSE(fs::exists(home() / "dosdevices" / "d:"));
    }
    // Read without creating the key.
    registry().deleteKeyTree(shellFoldersKey);
    // Resolving a name only reads the registry, so asking for the desktop must not bring the
    // deleted key back.
    makeLink().setFileName("c:\\windows\\desktop\\Tobrix.lnk");
    EXPECT_FALSE(registry().keyExists(shellFoldersKey));
}

TEST_F(ShellLinkTest, TextsUpToTheirLimitsAreWrittenWhole) {
    PBShellLink link = makeLink();
    for (std::size_t length : {259u, 1023u}) {
        std::string arguments = "+set hostname ";
        // The prefix has 14 characters, so 245 or 1009 letters bring the text to exactly 259 or
        // 1023.
        arguments += std::string(length - arguments.size(), 'h');
        fillGameShortcut(link, arguments);
        link.write();
        test::LnkInfo info = runLnkinfo(desktop() / "Q2startup by Tobrix.lnk");
        EXPECT_EQ(info.fields["Command line arguments"], arguments) << length;
    }
    // 3 characters for the drive, 245 letters and 11 for \quake2.exe make exactly 259.
    std::string target = "c:\\" + std::string(259 - 3 - 11, 'q') + "\\quake2.exe";
    // Only the target changes; the other settings stay as the last fill left them.
    link.setTarget(target);
    link.write();
    EXPECT_EQ(runLnkinfo(desktop() / "Q2startup by Tobrix.lnk").fields["Local path"], target);
}

TEST_F(ShellLinkTest, ATextOverItsLimitWritesNothing) {
    PBShellLink link = makeLink();
    fillGameShortcut(link, "+set dedicated 0");
    link.write();
    fs::path file = desktop() / "Q2startup by Tobrix.lnk";
    const std::string before = readBytes(file);

    struct Case {
        std::function<void(PBShellLink&)> change;
        std::string message;
    };
    // Each text is one character over its limit: 1024 against 1023, and 3 + 257 = 260 against 259.
    const Case cases[] = {
        {[](PBShellLink& l) { l.setArguments(std::string(1024, 'a')); },
         "Shortcut arguments are longer than 1023 characters"},
        {[](PBShellLink& l) { l.setTarget("c:\\" + std::string(257, 't')); },
         "Shortcut target is longer than 259 characters"},
        {[](PBShellLink& l) { l.setWorkingDir("c:\\" + std::string(257, 'w')); },
         "Shortcut working folder is longer than 259 characters"},
        {[](PBShellLink& l) { l.setIconFile("c:\\" + std::string(257, 'i')); },
         "Shortcut icon file is longer than 259 characters"},
    };
    for (const Case& c : cases) {
        // Refilling undoes the overlong text of the case before, so each case breaks one limit
        // alone. The argument differs from the one on disk, so an unwanted rewrite would change
        // the bytes compared below.
        fillGameShortcut(link, "+set dedicated 1");
        c.change(link);
        EXPECT_EQ(messageOfWrite(link), c.message);
        EXPECT_EQ(readBytes(file), before) << c.message;
    }

    // The folder of 240 letters, two separators and the 23 characters of the file name already
    // make 265, before the path of the desktop itself is counted.
    ASSERT_TRUE(registry().setStringValue(shellFoldersKey, "Desktop",
                                          desktop().string() + "/" + std::string(240, 'd')));
    PBShellLink longName = makeLink();
    fillGameShortcut(longName, "+set dedicated 1");
    EXPECT_GT(longName.fileName().size(), 259u);
    EXPECT_EQ(messageOfWrite(longName), "Shortcut file name is longer than 259 characters");
    // The length is refused before the missing folder could be created.
    EXPECT_FALSE(fs::exists(desktop() / std::string(240, 'd')));
}

TEST_F(ShellLinkTest, ReplacesAnExistingFileAndReportsAFileThatCannotBeWritten) {
    PBShellLink link = makeLink();
    fillGameShortcut(link, "+set a 1");
    link.write();
    fillGameShortcut(link, "+set b 2");
    link.write();
    EXPECT_EQ(runLnkinfo(desktop() / "Q2startup by Tobrix.lnk").fields["Command line arguments"],
              "+set b 2");

    // An ordinary file stands where the desktop folder should be, so no shortcut can be created
    // beneath it.
    test::writeBytes(root() / "plain-file", "x");
    ASSERT_TRUE(
        registry().setStringValue(shellFoldersKey, "Desktop", (root() / "plain-file").string()));
    PBShellLink blocked = makeLink();
    fillGameShortcut(blocked, "+set a 1");
    EXPECT_EQ(messageOfWrite(blocked), "Write error.");
    // The message alone does not show the exception's type, so a second write, which fails in the
    // same way, checks it.
    EXPECT_THROW(blocked.write(), EPBShellLink);
}

} // namespace
} // namespace setwright
