#include "model/app_error.h"
#include "platform/hive_registry.h"
#include "platform/regedit_file.h"
#include "temp_home.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace setwright {
namespace {

using testing::readBytes;
using testing::writeBytes;
using namespace std::string_literals;

class HiveRegistryTest : public testing::TempHome {};

TEST_F(HiveRegistryTest, FirstUseCreatesTheFileWithTheDesktopFolder) {
    EXPECT_FALSE(std::filesystem::exists(hive()));
    HiveRegistry registry(layout());
    EXPECT_FALSE(registry.keyExists("tobrix"));
    ASSERT_TRUE(std::filesystem::exists(hive()));
    std::optional<RegistryValue> desktop = registry.readValue(shellFoldersKey, "Desktop");
    ASSERT_TRUE(desktop);
    EXPECT_EQ(*desktop, (RegistryValue{reg_type::string, this->desktop().string()}));
    std::string text = readBytes(hive());
    EXPECT_EQ(text.rfind("REGEDIT4\r\n", 0), 0u);
    EXPECT_NE(text.find("[HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\"
                        "Explorer\\Shell Folders]\r\n\"Desktop\"=\"" +
                        this->desktop().string() + "\"\r\n"),
              std::string::npos);
}

TEST_F(HiveRegistryTest, WithoutUserDirsTheDesktopIsTheHomeDesktop) {
    std::filesystem::remove(root() / "config" / "user-dirs.dirs");
    EXPECT_EQ(hostDesktopFolder(), (root() / "user" / "Desktop").string());
    writeBytes(root() / "config" / "user-dirs.dirs", "XDG_DESKTOP_DIR=\"$HOME/Bureau\"\n");
    EXPECT_EQ(hostDesktopFolder(), (root() / "user" / "Bureau").string());
}

TEST_F(HiveRegistryTest, KeysAndValuesPersistAcrossInstances) {
    {
        HiveRegistry registry(layout());
        EXPECT_TRUE(registry.createKey("tobrix\\tobrix"));
        EXPECT_TRUE(registry.setStringValue("tobrix\\tobrix", "filename", "c:\\x\\Q2SKULL.avi"));
        EXPECT_TRUE(registry.setValue("tobrix\\tobrix", "n", {reg_type::dword, "\x07\0\0\0"s}));
        EXPECT_FALSE(registry.setStringValue("missing", "a", "b")); // no such key
    }
    HiveRegistry registry(layout());
    EXPECT_TRUE(registry.keyExists("TOBRIX"));
    EXPECT_TRUE(registry.keyExists("tobrix\\Tobrix"));
    EXPECT_EQ(registry.readValue("tobrix\\tobrix", "FILENAME")->data, "c:\\x\\Q2SKULL.avi");
    EXPECT_EQ(registry.readValue("tobrix\\tobrix", "n")->type, reg_type::dword);
    EXPECT_FALSE(registry.readValue("tobrix\\tobrix", "other"));
    EXPECT_FALSE(registry.readValue("tobrix\\nothing", "filename"));

    EXPECT_TRUE(registry.deleteKeyTree("tobrix"));
    EXPECT_FALSE(registry.keyExists("tobrix"));
    EXPECT_FALSE(registry.keyExists("tobrix\\tobrix"));
    EXPECT_FALSE(registry.deleteKeyTree("tobrix"));
    EXPECT_TRUE(registry.readValue(shellFoldersKey, "Desktop")); // the rest stays
}

TEST_F(HiveRegistryTest, ABrokenFileIsReportedWithPathAndLineAndNeverOverwritten) {
    const std::string broken = "REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\tobrix\\tobrix]\r\n"
                               "\"filename\"=\"c:\\games\\Tobrix\\Q2SKULL.avi\"\r\n";
    writeBytes(hive(), broken);
    HiveRegistry registry(layout());
    auto expectReported = [&](auto&& call) {
        try {
            call();
            ADD_FAILURE() << "no error";
        } catch (const AppError& error) {
            std::string message = error.what();
            EXPECT_NE(message.find(hive().string()), std::string::npos) << message;
            EXPECT_NE(message.find("line 4"), std::string::npos) << message;
        }
    };
    expectReported([&] { registry.keyExists("tobrix"); });
    expectReported([&] { registry.readValue("tobrix\\tobrix", "filename"); });
    expectReported([&] { registry.createKey("other"); });
    expectReported([&] { registry.setStringValue("tobrix\\tobrix", "fileico", "x"); });
    expectReported([&] { registry.deleteKeyTree("tobrix"); });
    EXPECT_EQ(readBytes(hive()), broken);
}

TEST_F(HiveRegistryTest, TwoProcessesChangingTheHiveLoseNothing) {
    constexpr int rounds = 60;
    {
        HiveRegistry registry(layout());
        ASSERT_TRUE(registry.createKey("race"));
    }
    pid_t children[2];
    for (int child = 0; child < 2; ++child) {
        children[child] = fork();
        ASSERT_GE(children[child], 0);
        if (children[child] == 0) {
            HiveRegistry registry(layout());
            bool ok = true;
            for (int i = 0; i < rounds; ++i)
                ok = registry.setStringValue("race",
                                             "p" + std::to_string(child) + "_" + std::to_string(i),
                                             std::to_string(i)) &&
                     ok;
            _exit(ok ? 0 : 1);
        }
    }
    for (pid_t pid : children) {
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    HiveRegistry registry(layout());
    for (int child = 0; child < 2; ++child)
        for (int i = 0; i < rounds; ++i) {
            std::optional<RegistryValue> value =
                registry.readValue("race", "p" + std::to_string(child) + "_" + std::to_string(i));
            ASSERT_TRUE(value) << child << " " << i;
            EXPECT_EQ(value->data, std::to_string(i));
        }
    // No temporary file is left behind.
    for (const auto& entry : std::filesystem::directory_iterator(home()))
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
}

TEST_F(HiveRegistryTest, AHiveThatCannotBeWrittenRefusesChangesAndKeepsItsContent) {
    HiveRegistry registry(layout());
    ASSERT_TRUE(registry.createKey("tobrix"));
    std::string before = readBytes(hive());
    // The lock file being a folder makes every change fail (root ignores permission bits).
    std::filesystem::create_directory(home() / "user.reg.lock.tmp");
    std::filesystem::remove(home() / "user.reg.lock");
    std::filesystem::rename(home() / "user.reg.lock.tmp", home() / "user.reg.lock");
    EXPECT_TRUE(registry.createKey("tobrix")); // opening an existing key writes nothing
    EXPECT_FALSE(registry.createKey("tobrix\\tobrix"));
    EXPECT_FALSE(registry.setStringValue("tobrix", "a", "b"));
    EXPECT_FALSE(registry.deleteKeyTree("tobrix"));
    EXPECT_EQ(readBytes(hive()), before);
    EXPECT_TRUE(registry.keyExists("tobrix"));
}

} // namespace
} // namespace setwright
