// On Windows, Yamagi Quake II keeps its files below the user's Documents folder.
#include "actions/engine_folders.h"

#include <gtest/gtest.h>
#include <shlobj.h>

namespace setwright {
namespace {

TEST(EngineFoldersWindows, YamagiReadsFromDocumentsAndQ2proFromTheGameFolder) {
    PWSTR documents = nullptr;
    ASSERT_TRUE(SUCCEEDED(SHGetKnownFolderPath(FOLDERID_Documents, 0, nullptr, &documents)));
    const std::filesystem::path expected = std::filesystem::path(documents) / "YamagiQ2" / "baseq2";
    CoTaskMemFree(documents);
    const HostLayout layout = HostLayout::fromEnvironment();
    EXPECT_EQ(engineConfigFolder(GameEngine::Yamagi, layout), expected);
    EXPECT_EQ(engineConfigFolder(GameEngine::Q2pro, layout), std::nullopt);
    EXPECT_EQ(engineConfigFolder(GameEngine::Id321, layout), std::nullopt);
}

} // namespace
} // namespace setwright
