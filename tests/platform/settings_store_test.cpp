/*
 * Checks how SettingsStore reads and writes string values in the section tobrix\tobrix of a
 * registry hive kept as a text file. Tests either let the store create its keys or write the hive
 * text first, then compare the store's answers with the registry's and with the file. Failures are
 * provoked through the hive's lock file, and the exact wording of the resulting AppError is
 * compared.
 */
#include "model/app_error.h"
#include "platform/hive_registry.h"
#include "platform/settings_store.h"
#include "temp_home.h"

#include <functional>
#include <gtest/gtest.h>

namespace setwright {
namespace {

using testing::readBytes;
using testing::writeBytes;

class SettingsStoreTest : public testing::TempHome {
protected:
    // Every later change of the hive fails: its lock file is a folder.
    void blockChanges() {
        // An earlier change may have left a plain lock file, and create_directory cannot make a
        // folder where a file stands. Removing a name that does not exist is no error.
        std::filesystem::remove(home() / "user.reg.lock");
        std::filesystem::create_directory(home() / "user.reg.lock");
    }

    void writeHive(const std::string& sectionLines) {
        // The lines go straight beneath the header, so each must bring its own CRLF; an empty
        // string gives a section without values.
        writeBytes(hive(),
                   "REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\tobrix\\tobrix]\r\n" + sectionLines);
    }

    // Only AppError is caught, so another exception fails the test by itself. The final text makes
    // a call that throws nothing show up as a mismatch.
    static std::string messageOf(const std::function<void()>& call) {
        try {
            call();
        } catch (const AppError& error) {
            return error.what();
        }
        return "(no error)";
    }
};

TEST_F(SettingsStoreTest, OpeningCreatesOnlyTheEmptyProgramKey) {
    HiveRegistry registry(layout());
    SettingsStore store(registry);
    EXPECT_TRUE(store.holdsKey());
    EXPECT_TRUE(registry.keyExists("tobrix"));
    EXPECT_FALSE(store.sectionExists());
    EXPECT_EQ(store.readString("filename", "fallback"), "fallback");
    // The closing bracket matters: without it the header of tobrix\tobrix would match too.
    EXPECT_NE(readBytes(hive()).find("\r\n[HKEY_CURRENT_USER\\tobrix]\r\n"), std::string::npos);
}

TEST_F(SettingsStoreTest, WritingCreatesTheSectionAndAStringValue) {
    HiveRegistry registry(layout());
    SettingsStore store(registry);
    store.writeString("filename", "c:\\games\\Tobrix\\Q2SKULL.avi");
    EXPECT_TRUE(store.sectionExists());
    EXPECT_EQ(*registry.readValue("tobrix\\tobrix", "filename"),
              (RegistryValue{reg_type::string, "c:\\games\\Tobrix\\Q2SKULL.avi"}));
    SettingsStore again(registry);
    EXPECT_EQ(again.readString("filename", ""), "c:\\games\\Tobrix\\Q2SKULL.avi");
}

TEST_F(SettingsStoreTest, ValueFormatRules) {
    // The bytes 61,62,00,63 are "ab", a zero and "c", so reading stops at the zero and gives "ab".
    // 25,41,25,00 is "%A%", returned unexpanded. A number type without data reads as empty, while
    // one with data is refused.
    writeHive("\"empty\"=\"\"\r\n"
              "\"emptyNumber\"=hex(4):\r\n"
              "\"zero\"=hex(1):61,62,00,63\r\n"
              "\"expand\"=hex(2):25,41,25,00\r\n"
              "\"fileico\"=dword:00000001\r\n"
              "\"bin\"=hex:41\r\n");
    HiveRegistry registry(layout());
    SettingsStore store(registry);
    EXPECT_EQ(store.readString("empty", "d"), "");
    EXPECT_EQ(store.readString("emptyNumber", "d"), "");
    EXPECT_EQ(store.readString("zero", "d"), "ab");
    EXPECT_EQ(store.readString("expand", "d"), "%A%");
    EXPECT_EQ(store.readString("missing", "d"), "d");
    EXPECT_EQ(messageOf([&] { store.readString("fileico", ""); }),
              "Invalid data type for 'fileico'");
    EXPECT_EQ(messageOf([&] { store.readString("bin", ""); }), "Invalid data type for 'bin'");
}

TEST_F(SettingsStoreTest, FailuresToStoreAreNamed) {
    {
        HiveRegistry registry(layout());
        SettingsStore store(registry);
        // The store has already made the program key but not the section, so the write fails while
        // creating a key.
        blockChanges();
        EXPECT_EQ(messageOf([&] { store.writeString("filename", "x"); }),
                  "Failed to create key tobrix");
    }
    std::filesystem::remove(home() / "user.reg.lock");
    // Now the section exists beforehand, so the write gets past key creation and fails at the
    // value itself.
    writeHive("");
    HiveRegistry registry(layout());
    SettingsStore store(registry);
    blockChanges();
    EXPECT_EQ(messageOf([&] { store.writeString("filename", "x"); }),
              "Failed to set data for 'filename'");
    EXPECT_FALSE(registry.readValue("tobrix\\tobrix", "filename"));
}

TEST_F(SettingsStoreTest, AStoreWithoutItsKeyGivesDefaultsAndRefusesWrites) {
    // The home folder must exist first, since blockChanges creates only the last level of its
    // path.
    std::filesystem::create_directories(home());
    blockChanges();
    HiveRegistry registry(layout());
    SettingsStore store(registry); // the key cannot be created: no message here
    EXPECT_FALSE(store.holdsKey());
    EXPECT_FALSE(store.sectionExists());
    EXPECT_EQ(store.readString("filename", "d"), "d");
    EXPECT_EQ(messageOf([&] { store.writeString("filename", "x"); }),
              "Failed to create key tobrix");

    std::filesystem::remove(home() / "user.reg.lock");
    writeHive("\"filename\"=\"clip\"\r\n");
    // The same registry object serves here, although the hive file was written after it was made.
    SettingsStore open(registry);
    EXPECT_EQ(open.readString("filename", ""), "clip");
    // The hive still holds "clip"; a closed store behaves like one that never got its key.
    open.close();
    EXPECT_EQ(open.readString("filename", "closed"), "closed");
    EXPECT_EQ(messageOf([&] { open.writeString("filename", "x"); }), "Failed to create key tobrix");
}

} // namespace
} // namespace setwright
