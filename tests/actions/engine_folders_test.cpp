// Where each engine's console and alias files go, and the start-up plan's folders looked up on
// this computer.
#include "actions/app/program_layout.h"
#include "actions/engine_folders.h"
#include "model/app_error.h"
#include "model/option_values.h"
#include "tests/support/temp_home.h"

#include <gtest/gtest.h>

namespace setwright {
namespace {

namespace fs = std::filesystem;

class EngineFoldersTest : public test::TempHome {};

TEST_F(EngineFoldersTest, EachEngineReadsItsFilesFromItsOwnFolderFirst) {
    const fs::path home = root() / "user";
    const auto folder = [&](GameEngine engine, EngineHost host) {
        return engineConfigFolder(engine, host, home);
    };
    EXPECT_EQ(folder(GameEngine::Id321, EngineHost::Posix), std::nullopt);
    EXPECT_EQ(folder(GameEngine::Yamagi, EngineHost::Posix),
              home / ".local" / "share" / "YamagiQ2" / "baseq2");
    fs::create_directories(home / ".yq2");
    EXPECT_EQ(folder(GameEngine::Yamagi, EngineHost::Posix), home / ".yq2" / "baseq2");
    EXPECT_EQ(folder(GameEngine::Q2pro, EngineHost::Posix), home / ".q2pro" / "baseq2");
    // On Windows the home given is the Documents folder.
    EXPECT_EQ(folder(GameEngine::Yamagi, EngineHost::Windows), home / "YamagiQ2" / "baseq2");
    EXPECT_EQ(folder(GameEngine::Q2pro, EngineHost::Windows), std::nullopt);
    EXPECT_EQ(engineConfigFolder(GameEngine::Q2pro, EngineHost::Posix, {}), std::nullopt);
    // This host's home is HOME.
    EXPECT_EQ(engineConfigFolder(GameEngine::Q2pro, layout()), home / ".q2pro" / "baseq2");
}

TEST_F(EngineFoldersTest, TheFolderIsMadeOnRequestOrTheErrorSaysWhichOne) {
    const fs::path folder = root() / "user" / ".q2pro" / "baseq2";
    makeEngineConfigFolder(folder);
    EXPECT_TRUE(fs::is_directory(folder));
    makeEngineConfigFolder(folder); // already there
    test::writeBytes(root() / "user" / "file", "x");
    try {
        makeEngineConfigFolder(root() / "user" / "file" / "baseq2");
        ADD_FAILURE() << "no error";
    } catch (const AppError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "Cannot create folder " + (root() / "user" / "file" / "baseq2").string());
    }
}

// A cddir that does not exist stops Yamagi Quake II: it is looked up on this computer's drives.
TEST_F(EngineFoldersTest, YamagiShortcutsLeaveOutAFolderThatIsNotHere) {
    const HostLayout here = programHostLayout();
    OptionValues options; // cddir d:\install\data, basedir c:\quake2
    fs::create_directories(hostPath(here, "c:\\quake2"));
    EXPECT_TRUE(windowsFolderExists(here, "c:\\quake2"));
    EXPECT_TRUE(windowsFolderExists(here, "C:\\QUAKE2"));
    EXPECT_FALSE(windowsFolderExists(here, "d:\\install\\data"));
    EXPECT_FALSE(windowsFolderExists(here, ""));
    const auto arguments = [&](std::optional<GameEngine> engine) {
        return planStartupShortcutsFor(options, engine, here).at(0).arguments;
    };
    EXPECT_EQ(arguments(GameEngine::Yamagi),
              "+set vid_fullscreen 0 +set r_mode 3 +set basedir c:\\quake2");
    EXPECT_EQ(arguments(GameEngine::Id321),
              "+set vid_fullscreen 0 +set gl_mode 3 +set cddir d:\\install\\data +set basedir "
              "c:\\quake2");
    // Without an engine, the shortcut the program has always written.
    EXPECT_EQ(arguments(std::nullopt), " +set vid_fullscreen 0  +set gl_mode 3   +set cddir "
                                       "d:\\install\\data +set basedir c:\\quake2 ");
    EXPECT_EQ(engineProgramName(GameEngine::Yamagi), "yquake2");
    EXPECT_EQ(engineProgramName(GameEngine::Q2pro), "q2pro");
    EXPECT_EQ(engineProgramName(GameEngine::Id321), "");
    EXPECT_EQ(engineProgramName(std::nullopt), "");
}

} // namespace
} // namespace setwright
