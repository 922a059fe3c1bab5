// The data files put into the install folder the player gives at first start, in a temporary
// folder named as a host path (as it stands on Windows; on Linux an absolute host path).
#include "actions/install_data.h"
#include "actions/install_folder_data.h"
#include "model/app_error.h"
#include "platform/replace_file.h"
#include "tests/support/file_bytes.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace setwright {
namespace {

namespace fs = std::filesystem;

std::string bytesOf(const InstallDataFile& file) {
    return {reinterpret_cast<const char*>(file.bytes.data()), file.bytes.size()};
}

class InstallFolderDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("setwright-folder-data-" + randomLetters(8));
        ASSERT_TRUE(fs::create_directory(root_));
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    // The folder's name as the player types it: Windows-1252 text, here with the separator of
    // the host.
    std::string typed(const fs::path& folder, bool finalSeparator = true) const {
        const std::optional<std::string> spelled = spelledInAnsi(folder);
        EXPECT_TRUE(spelled.has_value());
        return spelled.value_or("") +
               (finalSeparator ? std::string(1, static_cast<char>(fs::path::preferred_separator))
                               : std::string());
    }
    fs::path root_;
    HostLayout layout_;
};

TEST_F(InstallFolderDataTest, AFolderThatIsNotThereIsMadeWithEveryDataFile) {
    const fs::path folder = root_ / "games" / "Other";
    installDataIntoFolder(layout_, typed(folder));
    ASSERT_EQ(installDataFiles().size(), 2u);
    for (const InstallDataFile& file : installDataFiles())
        EXPECT_EQ(test::readBytes(folder / std::string(file.name)), bytesOf(file)) << file.name;
}

TEST_F(InstallFolderDataTest, APlayersFileStaysAndAnEmptyOneIsWrittenWhole) {
    const fs::path folder = root_ / "Tobrix";
    fs::create_directories(folder);
    std::ofstream(folder / "Q2SKULL.avi", std::ios::binary) << "the player's own clip";
    std::ofstream(folder / "q2ico.ico", std::ios::binary).flush(); // empty
    installDataIntoFolder(layout_, typed(folder));
    EXPECT_EQ(test::readBytes(folder / "Q2SKULL.avi"), "the player's own clip");
    EXPECT_EQ(test::readBytes(folder / "q2ico.ico"), bytesOf(installDataFiles()[1]));
}

TEST_F(InstallFolderDataTest, AFolderWithoutItsFinalSeparatorGetsNothing) {
    // The paths built from "...\x" are "...\xQ2SKULL.avi": neither a folder x nor such files.
    installDataIntoFolder(layout_, typed(root_ / "x", false));
    installDataIntoFolder(layout_, "");
    EXPECT_TRUE(fs::is_empty(root_));
}

TEST_F(InstallFolderDataTest, AFolderThatCannotBeMadeNamesTheFileMeantForIt) {
    std::ofstream(root_ / "taken", std::ios::binary) << "a file where the folder would be";
    const std::string folder = typed(root_ / "taken" / "Tobrix");
    try {
        installDataIntoFolder(layout_, folder);
        FAIL() << "no error";
    } catch (const AppError& error) {
        const std::string expected =
            "Cannot install the program's data file " + folder + "Q2SKULL.avi: ";
        EXPECT_EQ(std::string(error.what()).substr(0, expected.size()), expected) << error.what();
        EXPECT_GT(std::string(error.what()).size(), expected.size()) << "no reason given";
    }
    EXPECT_EQ(test::readBytes(root_ / "taken"), "a file where the folder would be");
}

} // namespace
} // namespace setwright
