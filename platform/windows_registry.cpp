#include "platform/windows_registry.h"

#include "platform/windows_text.h"

#include <cstring>
#include <utility>
#include <windows.h>

namespace setwright {
namespace {

// One open key, closed when it goes.
class OpenKey {
public:
    OpenKey() = default;
    ~OpenKey() {
        if (handle_)
            RegCloseKey(handle_);
    }
    OpenKey(const OpenKey&) = delete;
    OpenKey& operator=(const OpenKey&) = delete;

    HKEY* out() { return &handle_; }
    HKEY get() const { return handle_; }

private:
    HKEY handle_ = nullptr;
};

bool isStringType(std::uint32_t type) {
    return type == reg_type::string || type == reg_type::expandString ||
           type == reg_type::multiString;
}

bool openExisting(std::string_view key, REGSAM access, OpenKey& opened) {
    const std::wstring path = ansiToWide(key);
    return RegOpenKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, access, opened.out()) == ERROR_SUCCESS;
}

// The stored bytes of a string value as Windows-1252 text.
std::string stringData(const std::string& bytes, std::uint32_t type) {
    std::wstring wide(bytes.size() / sizeof(wchar_t), L'\0');
    std::memcpy(wide.data(), bytes.data(), wide.size() * sizeof(wchar_t));
    if (type == reg_type::string && !wide.empty() && wide.back() == L'\0')
        wide.pop_back();
    return wideToAnsi(wide);
}

// What is stored for a value: the UTF-16 of a string's bytes, the bytes of anything else.
std::string storedData(const RegistryValue& value) {
    if (!isStringType(value.type))
        return value.data;
    std::wstring wide = ansiToWide(value.data);
    if (value.type == reg_type::string)
        wide.push_back(L'\0');
    return std::string(reinterpret_cast<const char*>(wide.data()), wide.size() * sizeof(wchar_t));
}

} // namespace

bool WindowsRegistry::keyExists(std::string_view key) {
    OpenKey opened;
    return openExisting(key, KEY_READ, opened);
}

bool WindowsRegistry::createKey(std::string_view key) {
    const std::wstring path = ansiToWide(key);
    OpenKey opened;
    return RegCreateKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                           KEY_READ | KEY_WRITE, nullptr, opened.out(), nullptr) == ERROR_SUCCESS;
}

std::optional<RegistryValue> WindowsRegistry::readValue(std::string_view key,
                                                        std::string_view name) {
    OpenKey opened;
    if (!openExisting(key, KEY_QUERY_VALUE, opened))
        return std::nullopt;
    const std::wstring valueName = ansiToWide(name);
    std::string bytes;
    DWORD type = REG_NONE;
    LSTATUS status = ERROR_MORE_DATA;
    // The value may grow between asking its size and reading it: ask again then.
    while (status == ERROR_MORE_DATA) {
        DWORD size = 0;
        status = RegQueryValueExW(opened.get(), valueName.c_str(), nullptr, &type, nullptr, &size);
        if (status != ERROR_SUCCESS)
            return std::nullopt;
        bytes.assign(size, '\0');
        status = RegQueryValueExW(opened.get(), valueName.c_str(), nullptr, &type,
                                  reinterpret_cast<BYTE*>(bytes.data()), &size);
        if (status == ERROR_SUCCESS)
            bytes.resize(size);
    }
    if (status != ERROR_SUCCESS)
        return std::nullopt;
    RegistryValue value{static_cast<std::uint32_t>(type), std::move(bytes)};
    if (isStringType(value.type))
        value.data = stringData(value.data, value.type);
    return value;
}

bool WindowsRegistry::setValue(std::string_view key, std::string_view name,
                               const RegistryValue& value) {
    OpenKey opened;
    if (!openExisting(key, KEY_SET_VALUE, opened))
        return false;
    const std::wstring valueName = ansiToWide(name);
    const std::string data = storedData(value);
    if (data.size() > MAXDWORD)
        return false;
    return RegSetValueExW(opened.get(), valueName.c_str(), 0, value.type,
                          reinterpret_cast<const BYTE*>(data.data()),
                          static_cast<DWORD>(data.size())) == ERROR_SUCCESS;
}

bool WindowsRegistry::deleteKeyTree(std::string_view key) {
    // An empty path would name HKEY_CURRENT_USER itself: never cleared from here.
    if (key.empty())
        return false;
    const std::wstring path = ansiToWide(key);
    return RegDeleteTreeW(HKEY_CURRENT_USER, path.c_str()) == ERROR_SUCCESS;
}

} // namespace setwright
