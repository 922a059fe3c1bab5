/*
 * Checks the settings store against a real hive file in a temporary home, both through the
 * registry object and by the file's text. Two levels matter: the program key "tobrix", which
 * opening a store creates, and the section "tobrix\tobrix" below it, which appears with the first
 * writeString. File name settings live in the section, while the game's spelling, program and
 * engine are values of the program key. Failures are produced by blocking the hive's lock file,
 * and a fresh store or registry is opened wherever a value must prove to have been stored.
 */
#include "actions/app/program_layout.h"
#include "actions/settings_store.h"
#include "model/app_error.h"
#include "platform/hive_registry.h"
#include "tests/support/error_message.h"
#include "tests/support/temp_home.h"

#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <utility>
#include <vector>

namespace setwright {
namespace {

using test::messageOf;
using test::readBytes;
using test::writeBytes;

class SettingsStoreTest : public test::TempHome {
protected:
    // Every later change of the hive fails: its lock file is a folder.
    void blockChanges() {
        // A lock file left by an earlier change has to go first, as a folder cannot be made under
        // a name that a file holds. Reading the hive still works after this.
        std::filesystem::remove(home() / "user.reg.lock");
        std::filesystem::create_directory(home() / "user.reg.lock");
    }

    // Replaces the whole hive, so values from before are gone. The lines land in the settings
    // section and must bring their own CR LF; an empty string gives a section without values.
    void writeHive(const std::string& sectionLines) {
        writeBytes(hive(),
                   "REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\tobrix\\tobrix]\r\n" + sectionLines);
    }
};

TEST_F(SettingsStoreTest, OpeningCreatesOnlyTheEmptyProgramKey) {
    HiveRegistry registry(programHostLayout());
    SettingsStore store(registry);
    EXPECT_TRUE(store.holdsKey());
    EXPECT_TRUE(registry.keyExists("tobrix"));
    EXPECT_FALSE(store.sectionExists());
    EXPECT_EQ(store.readString("filename", "fallback"), "fallback");
    // The key must be in the file on disk, not just known to the registry object.
    EXPECT_NE(readBytes(hive()).find("\r\n[HKEY_CURRENT_USER\\tobrix]\r\n"), std::string::npos);
}

TEST_F(SettingsStoreTest, WritingCreatesTheSectionAndAStringValue) {
    HiveRegistry registry(programHostLayout());
    SettingsStore store(registry);
    store.writeString("filename", "c:\\games\\Tobrix\\Q2SKULL.avi");
    EXPECT_TRUE(store.sectionExists());
    EXPECT_EQ(*registry.readValue("tobrix\\tobrix", "filename"),
              (RegistryValue{reg_type::string, "c:\\games\\Tobrix\\Q2SKULL.avi"}));
    // A second store on the same registry finds the value, so it does not depend on anything the
    // first store remembers.
    SettingsStore again(registry);
    EXPECT_EQ(again.readString("filename", ""), "c:\\games\\Tobrix\\Q2SKULL.avi");
}

// A value that exists but is empty reads as "", even as a number type without bytes; the default
// is for a missing value. Text ends at its first zero byte, so 61,62,00,63 gives "ab", and "%A%"
// comes back unexpanded. A number or binary value that holds data is an error naming the value.
TEST_F(SettingsStoreTest, ValueFormatRules) {
    writeHive("\"empty\"=\"\"\r\n"
              "\"emptyNumber\"=hex(4):\r\n"
              "\"zero\"=hex(1):61,62,00,63\r\n"
              "\"expand\"=hex(2):25,41,25,00\r\n"
              "\"fileico\"=dword:00000001\r\n"
              "\"bin\"=hex:41\r\n");
    HiveRegistry registry(programHostLayout());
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
        // Here the hive has no section yet, so writeString already fails at creating it, before it
        // gets to the value.
        HiveRegistry registry(programHostLayout());
        SettingsStore store(registry);
        blockChanges();
        EXPECT_EQ(messageOf([&] { store.writeString("filename", "x"); }),
                  "Failed to create key tobrix");
    }
    std::filesystem::remove(home() / "user.reg.lock");
    // This time the section is there beforehand, so the write gets one step further and the error
    // names the value instead of the key.
    writeHive("");
    HiveRegistry registry(programHostLayout());
    SettingsStore store(registry);
    // Blocked after the store is opened, because opening may itself have to create the program
    // key.
    blockChanges();
    EXPECT_EQ(messageOf([&] { store.writeString("filename", "x"); }),
              "Failed to set data for 'filename'");
    EXPECT_FALSE(registry.readValue("tobrix\\tobrix", "filename"));
}

TEST_F(SettingsStoreTest, AStoreWithoutItsKeyGivesDefaultsAndRefusesWrites) {
    // The home folder must exist before the block, since create_directory makes a single level and
    // the lock folder goes inside it.
    std::filesystem::create_directories(home());
    blockChanges();
    HiveRegistry registry(programHostLayout());
    SettingsStore store(registry); // the key cannot be created: no message here
    EXPECT_FALSE(store.holdsKey());
    EXPECT_FALSE(store.sectionExists());
    EXPECT_EQ(store.readString("filename", "d"), "d");
    EXPECT_EQ(messageOf([&] { store.writeString("filename", "x"); }),
              "Failed to create key tobrix");

    std::filesystem::remove(home() / "user.reg.lock");
    // The hive is rewritten beneath the registry object already in use, and the next store must
    // read the new contents through it.
    writeHive("\"filename\"=\"clip\"\r\n");
    SettingsStore open(registry);
    EXPECT_EQ(open.readString("filename", ""), "clip");
    // Closing gives up the key: "clip" is still in the hive, but reads fall back to the default
    // and writes fail as if the key had never been opened.
    open.close();
    EXPECT_EQ(open.readString("filename", "closed"), "closed");
    EXPECT_EQ(messageOf([&] { open.writeString("filename", "x"); }), "Failed to create key tobrix");
}

// The choice lives on the program key itself: storing it never creates the settings section,
// whose presence is what tells a completed first start.
TEST_F(SettingsStoreTest, GameSpellingIsAValueOfTheProgramKey) {
    HiveRegistry registry(programHostLayout());
    SettingsStore store(registry);
    EXPECT_FALSE(store.gameSpelling());
    store.setGameSpelling(true);
    EXPECT_EQ(*registry.readValue("tobrix", "GameSpelling"),
              (RegistryValue{reg_type::string, "1"}));
    EXPECT_FALSE(store.sectionExists());
    EXPECT_FALSE(registry.keyExists("tobrix\\tobrix"));
    EXPECT_TRUE(SettingsStore(registry).gameSpelling());
    // Off is stored as "0" rather than by removing the value, so a choice once made stays visible
    // in the hive.
    store.setGameSpelling(false);
    EXPECT_EQ(*registry.readValue("tobrix", "GameSpelling"),
              (RegistryValue{reg_type::string, "0"}));
    EXPECT_FALSE(SettingsStore(registry).gameSpelling());
    // With the key deleted, the next store starts from an empty program key and reads the choice
    // as off.
    EXPECT_EQ(registry.deleteKeyTree("tobrix"), KeyDeletion::Deleted);
    EXPECT_FALSE(SettingsStore(registry).gameSpelling());
}

// The game program is kept as the player typed it, beside "GameSpelling", and goes with the
// program key at "Partial Uninstall".
TEST_F(SettingsStoreTest, TheGameProgramIsAValueOfTheProgramKey) {
    HiveRegistry registry(programHostLayout());
    SettingsStore store(registry);
    EXPECT_EQ(store.gameProgram(), "");
    store.setGameProgram("/opt/quake 2/q2pro");
    EXPECT_EQ(*registry.readValue("tobrix", "GameProgram"),
              (RegistryValue{reg_type::string, "/opt/quake 2/q2pro"}));
    EXPECT_FALSE(store.sectionExists());
    // A second registry object takes the place of the next program start, so the path has to come
    // from the hive.
    HiveRegistry nextRun(programHostLayout());
    EXPECT_EQ(SettingsStore(nextRun).gameProgram(), "/opt/quake 2/q2pro");
    // A number under this name is reported as an error and not taken for an empty path.
    writeBytes(hive(),
               "REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\tobrix]\r\n\"GameProgram\"=dword:1\r\n");
    EXPECT_EQ(messageOf([&] { (void)SettingsStore(registry).gameProgram(); }),
              "Invalid data type for 'GameProgram'");
    EXPECT_EQ(registry.deleteKeyTree("tobrix"), KeyDeletion::Deleted);
    EXPECT_EQ(SettingsStore(registry).gameProgram(), "");
}

// The engine is stored by its key beside "GameSpelling"; a text that names no engine reads as
// none, and the value goes with the program key at "Partial Uninstall".
TEST_F(SettingsStoreTest, TheGameEngineIsStoredByItsKey) {
    HiveRegistry registry(programHostLayout());
    SettingsStore store(registry);
    EXPECT_EQ(store.gameEngine(), std::nullopt);
    store.setGameEngine(GameEngine::Yamagi);
    EXPECT_EQ(*registry.readValue("tobrix", "GameEngine"),
              (RegistryValue{reg_type::string, "yamagi"}));
    EXPECT_FALSE(store.sectionExists());
    EXPECT_EQ(SettingsStore(registry).gameEngine(), GameEngine::Yamagi);
    // These texts are written past setGameEngine to cover what a hive may hold. Case is ignored,
    // so "Q2PRO" matches, but the key must fit exactly: a leading blank or the longer "id 3.21"
    // gives no engine, and no error either.
    for (const auto& [text, engine] :
         std::vector<std::pair<std::string, std::optional<GameEngine>>>{
             {"Q2PRO", GameEngine::Q2pro},
             {"id", GameEngine::Id321},
             {"", std::nullopt},
             {"id 3.21", std::nullopt},
             {" q2pro", std::nullopt}}) {
        ASSERT_TRUE(registry.setStringValue("tobrix", "GameEngine", text));
        EXPECT_EQ(SettingsStore(registry).gameEngine(), engine) << text;
    }
    EXPECT_EQ(registry.deleteKeyTree("tobrix"), KeyDeletion::Deleted);
    EXPECT_EQ(SettingsStore(registry).gameEngine(), std::nullopt);
}

TEST_F(SettingsStoreTest, GameSpellingReadsOnlyTheStringOneAsOn) {
    struct Case {
        const char* line; // the value as a hive line
        bool on;
        // An empty text means that no error is expected; when there is one, the value of "on" is
        // not looked at.
        const char* error;
    };
    for (const Case& c :
         {Case{"\"GameSpelling\"=\"1\"", true, ""},
          Case{"\"gamespelling\"=\"1\"", true, ""}, // names ignore case
          Case{"\"GameSpelling\"=hex(2):31,00", true, ""},
          Case{"\"GameSpelling\"=\"0\"", false, ""}, Case{"\"GameSpelling\"=\"\"", false, ""},
          Case{"\"GameSpelling\"=\"yes\"", false, ""}, Case{"\"GameSpelling\"=\" 1\"", false, ""},
          Case{"\"Other\"=\"1\"", false, ""},
          Case{"\"GameSpelling\"=dword:00000001", false, "Invalid data type for 'GameSpelling'"}}) {
        // Each case replaces the whole hive and then opens a new registry, so nothing carries over
        // from the line before. The bytes 31,00 are the text "1" and read as on, while " 1" is not
        // trimmed and reads as off.
        writeBytes(hive(), std::string("REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\tobrix]\r\n") + c.line +
                               "\r\n");
        HiveRegistry registry(programHostLayout());
        SettingsStore store(registry);
        if (*c.error) {
            EXPECT_EQ(messageOf([&] { store.gameSpelling(); }), c.error) << c.line;
        } else {
            EXPECT_EQ(store.gameSpelling(), c.on) << c.line;
        }
    }
    // A value of the same name in the settings section is not the choice.
    writeHive("\"GameSpelling\"=\"1\"\r\n");
    HiveRegistry registry(programHostLayout());
    EXPECT_FALSE(SettingsStore(registry).gameSpelling());
}

TEST_F(SettingsStoreTest, GameSpellingWithoutItsKeyReadsOffAndRefusesToStore) {
    std::filesystem::create_directories(home());
    blockChanges();
    HiveRegistry registry(programHostLayout());
    SettingsStore store(registry);
    EXPECT_FALSE(store.gameSpelling());
    // Unlike writeString, which names the key it could not create, this setter reports the value
    // even when the store has no key.
    EXPECT_EQ(messageOf([&] { store.setGameSpelling(true); }),
              "Failed to set data for 'GameSpelling'");

    std::filesystem::remove(home() / "user.reg.lock");
    // With the lock free again this store does get its key, so the failure below comes from
    // writing the value and not from a missing key.
    SettingsStore open(registry);
    blockChanges();
    EXPECT_EQ(messageOf([&] { open.setGameSpelling(true); }),
              "Failed to set data for 'GameSpelling'");
    EXPECT_FALSE(registry.readValue("tobrix", "GameSpelling"));
    // A closed store gives the same message as the two cases before, so a caller has one text to
    // expect for a choice that was not stored.
    open.close();
    EXPECT_EQ(messageOf([&] { open.setGameSpelling(false); }),
              "Failed to set data for 'GameSpelling'");
}

} // namespace
} // namespace setwright
