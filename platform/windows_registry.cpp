/*
 * Carries registry operations under HKEY_CURRENT_USER over to the wide Win32 calls, converting
 * text on the way in and out. No key stays open between operations: an OpenKey on the stack closes
 * its handle when the method returns, on early exits too. The outcome of each operation goes
 * through succeeded(), which yields the bool and also sets or clears the text that lastFailure()
 * hands out, so a later success wipes an earlier error.
 */
#include "platform/windows_registry.h"

#include "platform/windows_text.h"

#include <cstring>
#include <string>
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
    // A copy would close the same handle a second time.
    OpenKey(const OpenKey&) = delete;
    OpenKey& operator=(const OpenKey&) = delete;

    // For a call that fills in the handle. Use it once per object: a second handle written here
    // would leave the first one open.
    HKEY* out() { return &handle_; }
    HKEY get() const { return handle_; }

private:
    HKEY handle_ = nullptr;
};

bool isStringType(std::uint32_t type) {
    return type == reg_type::string || type == reg_type::expandString ||
           type == reg_type::multiString;
}

LONG openExisting(std::string_view key, REGSAM access, OpenKey& opened) {
    const std::wstring path = ansiToWide(key);
    return RegOpenKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, access, opened.out());
}

// The system's message for an error code, without its line end.
std::string systemMessage(DWORD code) {
    wchar_t* buffer = nullptr;
    // With FORMAT_MESSAGE_ALLOCATE_BUFFER the call expects the address of the pointer, hence the
    // cast, and the memory it puts there must go back through LocalFree. Inserts such as %1 stay
    // as text because no arguments are passed.
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, code, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    std::wstring text = length > 0 && buffer != nullptr ? std::wstring(buffer, length) : L"";
    LocalFree(buffer);
    while (!text.empty() && (text.back() == L'\r' || text.back() == L'\n' || text.back() == L' '))
        text.pop_back();
    return text.empty() ? "Windows error " + std::to_string(code) : wideToAnsi(text);
}

// The stored bytes of a string value as Windows-1252 text.
std::string stringData(const std::string& bytes, std::uint32_t type) {
    // The division drops an odd last byte: 7 stored bytes give 3 characters.
    std::wstring wide(bytes.size() / sizeof(wchar_t), L'\0');
    std::memcpy(wide.data(), bytes.data(), wide.size() * sizeof(wchar_t));
    // The registry does not force a terminating zero on a REG_SZ, so one is dropped only if it is
    // there. The other string types keep their zeros, which in a REG_MULTI_SZ separate the
    // strings.
    if (type == reg_type::string && !wide.empty() && wide.back() == L'\0')
        wide.pop_back();
    return wideToAnsi(wide);
}

// What is stored for a value: the UTF-16 of a string's bytes, the bytes of anything else.
std::string storedData(const RegistryValue& value) {
    if (!isStringType(value.type))
        return value.data;
    std::wstring wide = ansiToWide(value.data);
    // A REG_SZ of "ab" becomes 6 bytes, two characters and the zero. For the other string types,
    // any zeros must already be in the data.
    if (value.type == reg_type::string)
        wide.push_back(L'\0');
    return std::string(reinterpret_cast<const char*>(wide.data()), wide.size() * sizeof(wchar_t));
}

} // namespace

bool WindowsRegistry::succeeded(long status) {
    failure_ = status == ERROR_SUCCESS ? std::string() : systemMessage(static_cast<DWORD>(status));
    return status == ERROR_SUCCESS;
}

bool WindowsRegistry::keyExists(std::string_view key) {
    OpenKey opened;
    return succeeded(openExisting(key, KEY_READ, opened));
}

bool WindowsRegistry::createKey(std::string_view key) {
    const std::wstring path = ansiToWide(key);
    OpenKey opened;
    return succeeded(RegCreateKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, nullptr,
                                     REG_OPTION_NON_VOLATILE, KEY_READ | KEY_WRITE, nullptr,
                                     opened.out(), nullptr));
}

std::optional<RegistryValue> WindowsRegistry::readValue(std::string_view key,
                                                        std::string_view name) {
    OpenKey opened;
    if (!succeeded(openExisting(key, KEY_QUERY_VALUE, opened)))
        return std::nullopt;
    const std::wstring valueName = ansiToWide(name);
    std::string bytes;
    DWORD type = REG_NONE;
    LSTATUS status = ERROR_MORE_DATA;
    // The value may grow between asking its size and reading it: ask again then.
    while (status == ERROR_MORE_DATA) {
        DWORD size = 0;
        // Without a buffer the call succeeds and reports the size in bytes; a missing value fails
        // here and ends the read.
        status = RegQueryValueExW(opened.get(), valueName.c_str(), nullptr, &type, nullptr, &size);
        if (!succeeded(status))
            return std::nullopt;
        bytes.assign(size, '\0');
        status = RegQueryValueExW(opened.get(), valueName.c_str(), nullptr, &type,
                                  reinterpret_cast<BYTE*>(bytes.data()), &size);
        // The value may have shrunk since, so the buffer is cut to the bytes really delivered.
        if (status == ERROR_SUCCESS)
            bytes.resize(size);
    }
    if (!succeeded(status))
        return std::nullopt;
    RegistryValue value{static_cast<std::uint32_t>(type), std::move(bytes)};
    if (isStringType(value.type))
        value.data = stringData(value.data, value.type);
    return value;
}

bool WindowsRegistry::setValue(std::string_view key, std::string_view name,
                               const RegistryValue& value) {
    OpenKey opened;
    if (!succeeded(openExisting(key, KEY_SET_VALUE, opened)))
        return false;
    const std::wstring valueName = ansiToWide(name);
    const std::string data = storedData(value);
    // The call takes a 32-bit length; longer data is refused before the cast could cut it short.
    if (data.size() > MAXDWORD)
        return succeeded(ERROR_INVALID_PARAMETER);
    return succeeded(RegSetValueExW(opened.get(), valueName.c_str(), 0, value.type,
                                    reinterpret_cast<const BYTE*>(data.data()),
                                    static_cast<DWORD>(data.size())));
}

KeyDeletion WindowsRegistry::deleteKeyTree(std::string_view key) {
    // An empty path would name HKEY_CURRENT_USER itself: never cleared from here.
    if (key.empty()) {
        // Called for its side effect, so that lastFailure() has a text for this refusal.
        succeeded(ERROR_ACCESS_DENIED);
        return KeyDeletion::Failed;
    }
    const std::wstring path = ansiToWide(key);
    const LSTATUS status = RegDeleteTreeW(HKEY_CURRENT_USER, path.c_str());
    // A key that is not there gets its own answer and counts as no failure, so the failure text is
    // cleared.
    if (status == ERROR_FILE_NOT_FOUND) {
        succeeded(ERROR_SUCCESS);
        return KeyDeletion::NotThere;
    }
    return succeeded(status) ? KeyDeletion::Deleted : KeyDeletion::Failed;
}

} // namespace setwright
