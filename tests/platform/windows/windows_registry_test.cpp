/*
 * Checks WindowsRegistry on the live HKEY_CURRENT_USER by going round it: what the class writes is
 * read with plain Win32 calls, and what plain Win32 calls write is read with the class. Apart from
 * the last test, the keys made here lie at or below the one that ScratchKey names afresh for each
 * test and deletes afterwards. SetUp only chooses that name, so a test has to create the key
 * before the class can store a value in it. key() is the narrow spelling given to the class,
 * wideKey() the wide spelling of the same key for Win32.
 */
#include "actions/settings_store.h"
#include "platform/user_registry.h"
#include "platform/windows_registry.h"
#include "win_test_support.h"

#include <gtest/gtest.h>

namespace setwright {
namespace {

using test::readRaw;
using test::wideBytes;
using test::writeRaw;

class WindowsRegistryTest : public test::ScratchKey {
protected:
    // A new object for each test, because gtest builds the fixture anew every time.
    WindowsRegistry registry;
};

TEST_F(WindowsRegistryTest, TheFactoryGivesTheRealRegistry) {
    std::unique_ptr<Registry> user = openUserRegistry(HostLayout::fromEnvironment());
    ASSERT_TRUE(user->createKey(key()));
    HKEY handle = nullptr;
    // Asks Windows itself: a registry that kept its keys in a file or in memory would pass
    // createKey above and fail here.
    ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, wideKey().c_str(), 0, KEY_READ, &handle),
              ERROR_SUCCESS);
    RegCloseKey(handle);
}

TEST_F(WindowsRegistryTest, KeysAreCreatedWithTheirParentsAndMatchWithoutCase) {
    // The scratch key does not exist yet either, so one createKey has to make at least three
    // levels.
    const std::string nested = key() + "\\tobrix\\tobrix";
    EXPECT_FALSE(registry.keyExists(nested));
    ASSERT_TRUE(registry.createKey(nested));
    EXPECT_TRUE(registry.keyExists(key() + "\\TOBRIX\\Tobrix"));
    EXPECT_TRUE(registry.createKey(nested)); // opening an existing key
    // The parent exists and this subkey does not, so finding part of the path is not enough for a
    // yes.
    EXPECT_FALSE(registry.keyExists(key() + "\\tobrix\\other"));
}

// Each text is stored as the UTF-16 of its Windows-1252 bytes, whatever the process's code page.
TEST_F(WindowsRegistryTest, StringValuesAreStoredAsTheirUtf16AndReadBack) {
    struct Case {
        std::string ansi;
        std::wstring wide;
    };
    // In Windows-1252 the byte 80 is the euro sign, U+20AC, and 9C is U+0153, while E9 and FF keep
    // their numbers. The five bytes of the last row have no character there and become the control
    // codes of the same number, so they survive the way back.
    const Case cases[] = {
        {"c:\\games\\Tobrix\\Q2SKULL.avi", L"c:\\games\\Tobrix\\Q2SKULL.avi"},
        {"", L""},
        {"Caf\xE9 \x80 \x9C \xFF", L"Caf\u00E9 \u20AC \u0153 \u00FF"},
        {"undefined \x81\x8D\x8F\x90\x9D", L"undefined \u0081\u008D\u008F\u0090\u009D"},
    };
    ASSERT_TRUE(registry.createKey(key()));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ansi);
        // Each case overwrites the same value, so the empty text right after the long path also
        // shows that nothing of the longer text stays behind.
        ASSERT_TRUE(registry.setStringValue(key(), "filename", c.ansi));
        std::optional<test::RawValue> raw = readRaw(wideKey(), L"filename");
        ASSERT_TRUE(raw);
        EXPECT_EQ(raw->type, static_cast<DWORD>(REG_SZ));
        // The terminating zero counts: the empty text must be stored as two bytes, not as none.
        EXPECT_EQ(raw->bytes, wideBytes(c.wide));
        EXPECT_EQ(registry.readValue(key(), "FILENAME"), (RegistryValue{reg_type::string, c.ansi}));
    }
}

TEST_F(WindowsRegistryTest, ValuesStoredByOthersReadAsWindows1252) {
    const std::wstring euro = L"\u20AC and \u4E2D";
    // writeRaw creates the key when it is absent, so no createKey is needed first.
    ASSERT_TRUE(writeRaw(wideKey(), L"fileico", REG_SZ, euro.c_str(),
                         static_cast<DWORD>((euro.size() + 1) * sizeof(wchar_t))));
    // Without its terminating zero, as some writers store it.
    const std::wstring bare = L"bare";
    // Eight bytes for four letters. A reader that always cut off the last character as the
    // terminator would return "bar".
    ASSERT_TRUE(writeRaw(wideKey(), L"bare", REG_SZ, bare.c_str(),
                         static_cast<DWORD>(bare.size() * sizeof(wchar_t))));
    const std::wstring expand = L"%TEMP%\\x";
    ASSERT_TRUE(writeRaw(wideKey(), L"expand", REG_EXPAND_SZ, expand.c_str(),
                         static_cast<DWORD>((expand.size() + 1) * sizeof(wchar_t))));

    // The euro sign has a Windows-1252 byte, 80; the Chinese character has none and reads as a
    // question mark.
    EXPECT_EQ(registry.readValue(key(), "fileico"),
              (RegistryValue{reg_type::string, "\x80 and ?"}));
    EXPECT_EQ(registry.readValue(key(), "bare"), (RegistryValue{reg_type::string, "bare"}));
    // The variable is not expanded, and unlike plain strings this type keeps its terminating zero:
    // eight characters and the zero make 9. The length is given because the literal alone would
    // end at that zero.
    EXPECT_EQ(registry.readValue(key(), "expand"),
              (RegistryValue{reg_type::expandString, std::string("%TEMP%\\x\0", 9)}));
}

TEST_F(WindowsRegistryTest, NumericAndBinaryValuesKeepTheirBytes) {
    // Lengths are spelled out since several values hold zero bytes. The last one has no data at
    // all and must still read as a value that is there.
    const RegistryValue values[] = {
        {reg_type::dword, std::string("\x2A\x00\x00\x80", 4)},
        {reg_type::qword, std::string("\x01\x02\x03\x04\x05\x06\x07\x08", 8)},
        {reg_type::binary, std::string("\x00\xFF\x10", 3)},
        {reg_type::none, ""},
    };
    ASSERT_TRUE(registry.createKey(key()));
    for (const RegistryValue& value : values) {
        SCOPED_TRACE(value.type);
        // The same name changes its type in each round, so the type has to be replaced along with
        // the bytes.
        ASSERT_TRUE(registry.setValue(key(), "number", value));
        std::optional<test::RawValue> raw = readRaw(wideKey(), L"number");
        ASSERT_TRUE(raw);
        // Compares the numbers directly: the reg_type constants have to equal Windows' own.
        EXPECT_EQ(raw->type, value.type);
        EXPECT_EQ(raw->bytes, value.data);
        EXPECT_EQ(registry.readValue(key(), "number"), value);
    }
}

TEST_F(WindowsRegistryTest, TheDefaultValueHasTheEmptyName) {
    ASSERT_TRUE(registry.createKey(key()));
    ASSERT_TRUE(registry.setStringValue(key(), "", "default"));
    std::optional<test::RawValue> raw = readRaw(wideKey(), L"");
    ASSERT_TRUE(raw);
    EXPECT_EQ(raw->bytes, wideBytes(L"default"));
}

TEST_F(WindowsRegistryTest, NothingIsCreatedByReadingOrBySettingUnderAMissingKey) {
    EXPECT_FALSE(registry.readValue(key(), "filename"));
    EXPECT_FALSE(registry.setStringValue(key(), "filename", "x"));
    // This would be true if either call above had opened the key with a creating call.
    EXPECT_FALSE(registry.keyExists(key()));
    ASSERT_TRUE(registry.createKey(key()));
    // Now the key is there and only the value is missing, which reads the same as a missing key.
    EXPECT_FALSE(registry.readValue(key(), "filename"));
}

TEST_F(WindowsRegistryTest, AFailedCallSaysWhyInWindowsOwnWords) {
    EXPECT_FALSE(registry.setStringValue(key() + "\\missing", "filename", "x"));
    const std::string missing = registry.lastFailure();
    EXPECT_FALSE(missing.empty());
    // Windows ends its system messages with a line break; the text kept here must be a single
    // line.
    EXPECT_EQ(missing.find('\r'), std::string::npos);
    EXPECT_EQ(missing.find('\n'), std::string::npos);
    EXPECT_EQ(registry.deleteKeyTree(key() + "\\missing"), KeyDeletion::NotThere);
    EXPECT_EQ(registry.lastFailure(), ""); // a key that is not there is no failure to delete
    ASSERT_TRUE(registry.createKey(key()));
    // A call that succeeds leaves no failure text either, so lastFailure speaks of the latest call
    // only.
    EXPECT_EQ(registry.lastFailure(), "");
}

TEST_F(WindowsRegistryTest, DeletingATreeRemovesItsSubkeysAndValuesOnly) {
    ASSERT_TRUE(registry.createKey(key() + "\\tobrix\\tobrix"));
    ASSERT_TRUE(registry.createKey(key() + "\\kept"));
    ASSERT_TRUE(registry.setStringValue(key() + "\\tobrix\\tobrix", "filename", "x"));
    // A value on the upper key too, so the tree to delete has values on both levels.
    ASSERT_TRUE(registry.setStringValue(key() + "\\tobrix", "top", "y"));

    EXPECT_EQ(registry.deleteKeyTree(key() + "\\TOBRIX"), KeyDeletion::Deleted);
    EXPECT_FALSE(registry.keyExists(key() + "\\tobrix"));
    EXPECT_TRUE(registry.keyExists(key() + "\\kept"));
    EXPECT_EQ(registry.deleteKeyTree(key() + "\\tobrix"), KeyDeletion::NotThere);
    EXPECT_EQ(registry.deleteKeyTree(""), KeyDeletion::Failed); // never the whole hive
}

TEST_F(WindowsRegistryTest, TheSettingsStoreWorksOnTheRealRegistry) {
    WindowsRegistry user;
    // programKey is the program's fixed key, not a scratch one, and TearDown does not delete it.
    // Real settings there would be overwritten and then deleted below, hence the skip.
    if (user.keyExists(programKey))
        GTEST_SKIP() << "this user has settings of the program; they stay untouched";
    {
        // The store is gone at the end of this block, before the value is looked at.
        SettingsStore store(user);
        // The store works on its own key; this test looks at it through the Win32 calls.
        store.writeString(clipValueName, "c:\\games\\Tobrix\\Q2SKULL.avi");
    }
    std::optional<test::RawValue> raw = readRaw(L"tobrix\\tobrix", L"filename");
    ASSERT_TRUE(raw);
    EXPECT_EQ(raw->bytes, wideBytes(L"c:\\games\\Tobrix\\Q2SKULL.avi"));
    // The key was absent at the start, so what is deleted here was made by this test.
    EXPECT_EQ(user.deleteKeyTree(std::string(programKey)), KeyDeletion::Deleted);
    EXPECT_FALSE(readRaw(L"tobrix\\tobrix", L"filename"));
}

} // namespace
} // namespace setwright
