#include "platform/windows_text.h"

#include <climits>
#include <windows.h>

namespace setwright {
namespace {

int checkedLength(std::size_t size) {
    return size > static_cast<std::size_t>(INT_MAX) ? INT_MAX : static_cast<int>(size);
}

// WideCharToMultiByte into a string; defaultUsed tells whether a character was replaced.
std::string toAnsi(std::wstring_view wide, BOOL* defaultUsed) {
    if (wide.empty())
        return {};
    const int length = checkedLength(wide.size());
    const DWORD flags = WC_NO_BEST_FIT_CHARS;
    int size = WideCharToMultiByte(kAnsiCodePage, flags, wide.data(), length, nullptr, 0, "?",
                                   defaultUsed);
    std::string ansi(static_cast<std::size_t>(size > 0 ? size : 0), '\0');
    if (size > 0)
        WideCharToMultiByte(kAnsiCodePage, flags, wide.data(), length, ansi.data(), size, "?",
                            defaultUsed);
    return ansi;
}

} // namespace

std::wstring ansiToWide(std::string_view ansi) {
    if (ansi.empty())
        return {};
    const int length = checkedLength(ansi.size());
    int size = MultiByteToWideChar(kAnsiCodePage, 0, ansi.data(), length, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(size > 0 ? size : 0), L'\0');
    if (size > 0)
        MultiByteToWideChar(kAnsiCodePage, 0, ansi.data(), length, wide.data(), size);
    return wide;
}

std::string wideToAnsi(std::wstring_view wide) {
    BOOL defaultUsed = FALSE;
    return toAnsi(wide, &defaultUsed);
}

bool wideToAnsiExactly(std::wstring_view wide, std::string& ansi) {
    BOOL defaultUsed = FALSE;
    ansi = toAnsi(wide, &defaultUsed);
    return !defaultUsed;
}

std::wstring utf8ToWide(std::string_view utf8) {
    if (utf8.empty())
        return {};
    const int length = checkedLength(utf8.size());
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
