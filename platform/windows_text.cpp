/*
 * Converts text by two routes that share no state. The 1252 functions go through the program's
 * table, copying units between wide and UTF-16 strings; the UTF-8 ones call the Win32 converters
 * twice, first to measure and then to fill.
 */
#include "platform/windows_text.h"

#include "formats/windows_1252.h"

#include <algorithm>
#include <climits>
#include <windows.h>

namespace setwright {
namespace {

// The Win32 converters take an int length, where -1 would mean zero-terminated text, so a larger
// size stops at INT_MAX instead of being cast.
int checkedLength(std::size_t size) {
    return size > static_cast<std::size_t>(INT_MAX) ? INT_MAX : static_cast<int>(size);
}

} // namespace

// Code page 1252 through the program's own table, the same on every host, rather than
// MultiByteToWideChar: one conversion for the program's bytes wherever they meet Unicode.
std::wstring ansiToWide(std::string_view ansi) {
    const std::u16string text = windows1252ToUtf16(ansi);
    return std::wstring(text.begin(), text.end());
}

std::string wideToAnsi(std::wstring_view wide) {
    return utf16ToWindows1252(std::u16string(wide.begin(), wide.end()));
}

// ansi is overwritten whatever the result, so on false it holds the text with its '?'
// replacements.
bool wideToAnsiExactly(std::wstring_view wide, std::string& ansi) {
    ansi = wideToAnsi(wide);
    return std::all_of(wide.begin(), wide.end(), [](wchar_t c) {
        return windows1252FromCodePoint(static_cast<char32_t>(c)).has_value();
    });
}

std::wstring utf8ToWide(std::string_view utf8) {
    if (utf8.empty())
        return {};
    const int length = checkedLength(utf8.size());
    // A null buffer only asks for the size. The length is explicit, so no terminator is counted:
    // the bytes C3 A9 give 1.
    int size = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(size > 0 ? size : 0), L'\0');
    if (size > 0)
        MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, wide.data(), size);
    return wide;
}

std::string wideToUtf8(std::wstring_view wide) {
    if (wide.empty())
        return {};
    const int length = checkedLength(wide.size());
    int size = WideCharToMultiByte(CP_UTF8, 0, wide.data(), length, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(size > 0 ? size : 0), '\0');
    if (size > 0)
        WideCharToMultiByte(CP_UTF8, 0, wide.data(), length, utf8.data(), size, nullptr, nullptr);
    return utf8;
}

} // namespace setwright
