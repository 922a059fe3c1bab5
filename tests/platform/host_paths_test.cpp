#include "platform/host_paths.h"
#include "platform/install_data.h"
#include "temp_home.h"

#include <gtest/gtest.h>

namespace setwright {
namespace {

namespace fs = std::filesystem;
using testing::readBytes;
using testing::writeBytes;

class HostPathsTest : public testing::TempHome {};

TEST_F(HostPathsTest, TranslatesWindowsPathsThroughDosDevices) {
    const fs::path devices = home() / "dosdevices";
    struct Case {
        std::string windows;
        fs::path host;
    };
    const Case cases[] = {
        {"c:\\quake2\\quake2.exe", devices / "c:/quake2/quake2.exe"},
        {"C:\\Quake2\\", devices / "c:/Quake2/"},
        {"c:\\quake2\\\\quake2.exe", devices / "c:/quake2//quake2.exe"},
        {"c:", devices / "c:"},
        {"c:\\", devices / "c:"},
        {"\\Q2startup by Tobrix.lnk", devices / "c:/Q2startup by Tobrix.lnk"},
        {"d:\\maps\\x.bsp", devices / "d:/maps/x.bsp"},
        {"/home/x/Desktop\\Tobrix.lnk", "/home/x/Desktop/Tobrix.lnk"},
        {"/tmp/plain/file.cfg", "/tmp/plain/file.cfg"},
        {"quake2\\baseq2", "quake2/baseq2"},
        {"c:\\jeux\\\xE9t\xE9\\\x80.cfg", devices / "c:/jeux/\xC3\xA9t\xC3\xA9/\xE2\x82\xAC.cfg"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(hostPath(layout(), c.windows), c.host) << c.windows;
    EXPECT_EQ(hostPath("c:\\x"), devices / "c:/x"); // the environment's layout
}

TEST_F(HostPathsTest, FirstUseOfDriveCMakesItWithTheInstallData) {
    fs::path clip = hostPath(layout(), "c:\\games\\Tobrix\\Q2SKULL.avi");
    ASSERT_TRUE(fs::is_symlink(home() / "dosdevices" / "c:"));
    EXPECT_TRUE(fs::equivalent(home() / "dosdevices" / "c:", driveC()));
    ASSERT_FALSE(installDataFiles().empty());
    for (const InstallDataFile& file : installDataFiles()) {
        std::string bytes = readBytes(driveC() / "games" / "Tobrix" / std::string(file.name));
        EXPECT_EQ(bytes,
                  std::string(reinterpret_cast<const char*>(file.bytes.data()), file.bytes.size()))
            << file.name;
    }
    EXPECT_TRUE(fs::exists(clip));
    EXPECT_FALSE(fs::exists(home() / "dosdevices" / "d:"));
}

TEST_F(HostPathsTest, AnExistingDriveCGetsNoDataFiles) {
    fs::create_directories(driveC() / "mine");
    hostPath(layout(), "c:\\mine");
    EXPECT_TRUE(fs::is_symlink(home() / "dosdevices" / "c:"));
    EXPECT_FALSE(fs::exists(driveC() / "games"));
}

TEST_F(HostPathsTest, AWinePrefixIsUsedAndNeverWrittenTo) {
    fs::path prefix = root() / "wine";
    fs::create_directories(prefix);
    remember("WINEPREFIX", prefix.string());
    EXPECT_EQ(hostPath(layout(), "C:\\quake2\\quake2.exe"),
              prefix / "dosdevices" / "c:/quake2/quake2.exe");
    EXPECT_TRUE(fs::is_empty(prefix));
    EXPECT_FALSE(fs::exists(home() / "drive_c"));
    EXPECT_FALSE(fs::exists(home() / "dosdevices"));
}

TEST_F(HostPathsTest, LayoutFollowsTheEnvironment) {
    EXPECT_EQ(layout().home, home());
    EXPECT_EQ(layout().hiveFile(), home() / "user.reg");
    remember("SETWRIGHT_HOME", std::nullopt);
    EXPECT_EQ(layout().home, root() / "data" / "setwright");
    remember("XDG_DATA_HOME", "");
    EXPECT_EQ(layout().home, root() / "user" / ".local" / "share" / "setwright");
}

} // namespace
} // namespace setwright
