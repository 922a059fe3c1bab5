// Importing a saved file, for the window and the command line alike: real files in a temporary
// SETWRIGHT_HOME.
#include "actions/app/program_layout.h"
#include "actions/saved_file_import.h"
#include "tests/support/error_message.h"
#include "tests/support/temp_home.h"

#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace setwright {
namespace {

namespace fs = std::filesystem;
using test::writeBytes;
using namespace std::string_literals;

// A name as the command line hands it over (typed in plain ASCII: both spellings are the same).
NamedFile typedName(const std::string& path) {
    return NamedFile{path, fs::path(path), path};
}

// A file picked on the host, as the window's open dialog or a drop gives it.
NamedFile pickedFile(const fs::path& file) {
    return NamedFile{file.string(), file};
}

class SavedFileImportTest : public test::TempHome {
protected:
    void SetUp() override {
        test::TempHome::SetUp();
        // Makes drive c: ready, as the first save or start does.
        fs::create_directories(hostPath(programHostLayout(), "c:\\quake2\\baseq2"));
    }
    ImportedFile import(const NamedFile& file) {
        return importSavedFile(
            programHostLayout(), file, values, gamma, '.',
            [this](std::string_view field, bool on) { values.setChecked(field, on); });
    }
    std::string messageOf(const NamedFile& file) {
        return test::messageOf([&] { import(file); });
    }
    OptionValues values;
    GammaStore gamma;
};

TEST_F(SavedFileImportTest, ADrivePathIsReadAppliedAndReported) {
    const fs::path file = driveC() / "quake2" / "baseq2" / "config.cfg";
    writeBytes(file, "set fov 100\nbind mouse1 +attack\nset crosshair 9\nexec alias.cfg\n");
    const std::string typed = "c:\\quake2\\baseq2\\config.cfg";
    const ImportedFile imported = import(typedName(typed));
    EXPECT_EQ(values.text("ComboBox11"), "100");
    EXPECT_EQ(imported.shown.name, typed);
    EXPECT_EQ(importWarnings(imported, '.'),
              "setwright-cli: warning: " + typed + ":2: skipped: bind mouse1 +attack\n" + typed +
                  ":3: Set crosshair (ComboBox10) on the page \"quake2 console options\": \"9\" "
                  "was refused (You must enter a valid value: a number from 0 to 3), reset to "
                  "\"0\"\n");
    ASSERT_EQ(imported.report.problems.size(), 1u);

    // Picked on the host, the same file is named as the player knows it in the report.
    OptionValues before;
    values = before;
    const ImportedFile picked = import(pickedFile(file));
    EXPECT_EQ(picked.shown.name, typed);
    EXPECT_EQ(picked.shown.detail, "\n(on this computer: " + file.string() + ")");
    EXPECT_NE(importReport(picked, false).find(typed), std::string::npos);
    EXPECT_EQ(values.text("ComboBox11"), "100");
}

TEST_F(SavedFileImportTest, AnAliasFilesOwnAliasesAreLeftToTheFrontEnd) {
    const fs::path file = root() / "alias.cfg";
    writeBytes(file, "alias mine \"say hi\"\r\n");
    const ImportedFile imported = import(typedName(file.string()));
    EXPECT_EQ(imported.content.ownAliases, "alias mine \"say hi\"");
}

// One mapping of every failure to the program's message, for both front ends; nothing is set.
TEST_F(SavedFileImportTest, EachFailureHasItsMessageAndSetsNothing) {
    const fs::path fifo = driveC() / "fifo.cfg";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0666), 0);
    fs::create_directory(driveC() / "folder.cfg");
    writeBytes(driveC() / "large.cfg", "set fov 100\r\n");
    fs::resize_file(driveC() / "large.cfg", kMaxSavedFileSize + 1);
    writeBytes(driveC() / "picture.bmp", "BM\x36\0\0\0set fov 100\r\n"s);
    writeBytes(driveC() / "notes.txt", "remember the milk\r\n");
    writeBytes(driveC() / "con", "set fov 100\r\n");
    struct Case {
        const char* name;
        std::string message; // {} stands for the file's name
    };
    const Case cases[] = {
        {"missing.cfg", "Cannot open file {}"},
        {"fifo.cfg", "Cannot import {}: not a regular file"},
        {"folder.cfg", "Cannot import {}: not a regular file"},
        {"large.cfg", "Cannot import {}: too large for a settings file"},
        {"picture.bmp", "Cannot import {}: not a text file"},
        {"notes.txt", "Cannot import {}: no 3dfx, console or alias settings in it"},
        {"con", "Cannot open file {}: \"con\" is the name of a device"},
    };
    const OptionValues defaults;
    for (const Case& c : cases) {
        const std::string windowsName = std::string("c:\\") + c.name;
        const fs::path host = driveC() / c.name;
        const auto expected = [&](const std::string& name) {
            std::string message = c.message;
            return message.replace(message.find("{}"), 2, name);
        };
        EXPECT_EQ(messageOf(typedName(windowsName)), expected(windowsName));
        EXPECT_EQ(messageOf(pickedFile(host)),
                  expected(windowsName) + "\n(on this computer: " + host.string() + ")");
        EXPECT_EQ(values.text("ComboBox11"), defaults.text("ComboBox11")) << c.name;
    }
}

TEST_F(SavedFileImportTest, TheOpenDialogStartsInTheNearestFolderThatExists) {
    const HostLayout& layout = programHostLayout();
    const auto startsIn = [&](std::string_view gameFolder, const fs::path& expected) {
        const std::optional<fs::path> folder = openDialogFolder(layout, gameFolder);
        return folder && fs::equivalent(*folder, expected);
    };
    EXPECT_TRUE(startsIn("c:\\quake2", driveC() / "quake2"));
    EXPECT_TRUE(startsIn("c:\\quake2\\not\\there", driveC() / "quake2"));
    EXPECT_FALSE(openDialogFolder(layout, "").has_value());
}

} // namespace
} // namespace setwright
