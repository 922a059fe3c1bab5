// The Windows conversions of ansi_text.h, through Windows' own code page tables.
#include "platform/ansi_text.h"
#include "platform/windows_text.h"

#include <windows.h>

namespace setwright {
namespace {

std::wstring utf8ToWide(std::string_view utf8, bool& valid) {
    valid = true;
    if (utf8.empty())
        return {};
    const int length = static_cast<int>(utf8.size());
    int size = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), length, nullptr, 0);
    if (size <= 0) {
        valid = false;
        return {};
    }
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), length, wide.data(), size);
    return wide;
}

} // namespace

std::u16string ansiToUtf16(std::string_view ansi) {
    const std::wstring wide = ansiToWide(ansi);
    return std::u16string(wide.begin(), wide.end());
}

std::string ansiToUtf8(std::string_view ansi) {
    const std::wstring wide = ansiToWide(ansi);
    if (wide.empty())
        return {};
    const int length = static_cast<int>(wide.size());
    int size = WideCharToMultiByte(CP_UTF8, 0, wide.data(), length, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(size > 0 ? size : 0), '\0');
    if (size > 0)
        WideCharToMultiByte(CP_UTF8, 0, wide.data(), length, utf8.data(), size, nullptr, nullptr);
    return utf8;
}

std::optional<std::string> utf8ToAnsi(std::string_view utf8) {
    bool valid = false;
    const std::wstring wide = utf8ToWide(utf8, valid);
    std::string ansi;
    if (!valid || !wideToAnsiExactly(wide, ansi))
        return std::nullopt;
    return ansi;
}

} // namespace setwright
