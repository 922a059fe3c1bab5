#pragma once
// Helpers for the tests of the native Windows parts: a scratch folder and a scratch registry key
// of the test's own, both removed afterwards, and direct Win32 reads to check what was stored.
#include "tests/support/file_bytes.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <random>
#include <string>
#include <windows.h>

namespace setwright::test {

inline std::wstring randomSuffix() {
    std::random_device random;
    return std::to_wstring(random()) + std::to_wstring(GetCurrentProcessId());
}

// A folder of the test's own under the temporary folder.
class ScratchFolder : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = std::filesystem::temp_directory_path() / (L"setwright-test-" + randomSuffix());
        ASSERT_TRUE(std::filesystem::create_directories(folder_));
    }
    void TearDown() override {
        std::error_code ec;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder_, ec))
            SetFileAttributesW(entry.path().c_str(), FILE_ATTRIBUTE_NORMAL);
        std::filesystem::remove_all(folder_, ec);
    }
    const std::filesystem::path& folder() const { return folder_; }

private:
    std::filesystem::path folder_;
};

// A value read straight through the wide Win32 call: its type and its raw bytes.
struct RawValue {
    DWORD type = REG_NONE;
    std::string bytes;
};

inline std::optional<RawValue> readRaw(const std::wstring& key, const std::wstring& name) {
    HKEY handle = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, key.c_str(), 0, KEY_QUERY_VALUE, &handle) != ERROR_SUCCESS)
        return std::nullopt;
    RawValue value;
    DWORD size = 0;
    LSTATUS status = RegQueryValueExW(handle, name.c_str(), nullptr, &value.type, nullptr, &size);
    if (status == ERROR_SUCCESS) {
        value.bytes.assign(size, '\0');
        status = RegQueryValueExW(handle, name.c_str(), nullptr, &value.type,
                                  reinterpret_cast<BYTE*>(value.bytes.data()), &size);
    }
    RegCloseKey(handle);
    if (status != ERROR_SUCCESS)
        return std::nullopt;
    return value;
}

inline bool writeRaw(const std::wstring& key, const std::wstring& name, DWORD type,
                     const void* data, DWORD size) {
    HKEY handle = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, key.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr,
                        &handle, nullptr) != ERROR_SUCCESS)
        return false;
    const bool written = RegSetValueExW(handle, name.c_str(), 0, type,
                                        static_cast<const BYTE*>(data), size) == ERROR_SUCCESS;
    RegCloseKey(handle);
    return written;
}

inline std::string wideBytes(const std::wstring& text) {
    return std::string(reinterpret_cast<const char*>(text.c_str()),
                       (text.size() + 1) * sizeof(wchar_t)); // with the terminating zero
}

// A key of the test's own below HKEY_CURRENT_USER\Software, deleted afterwards.
class ScratchKey : public ScratchFolder {
protected:
    void SetUp() override {
        ScratchFolder::SetUp();
        const std::wstring suffix = randomSuffix();
        wideKey_ = L"Software\\SetwrightTests\\Run" + suffix;
        key_ = "Software\\SetwrightTests\\Run" + std::string(suffix.begin(), suffix.end());
    }
    void TearDown() override {
        RegDeleteTreeW(HKEY_CURRENT_USER, wideKey_.c_str());
        RegDeleteKeyW(HKEY_CURRENT_USER, wideKey_.c_str());
        ScratchFolder::TearDown();
    }
    // The key as the program names it (Windows-1252) and as the Win32 calls do.
    const std::string& key() const { return key_; }
    const std::wstring& wideKey() const { return wideKey_; }

private:
    std::string key_;
    std::wstring wideKey_;
};

} // namespace setwright::test
