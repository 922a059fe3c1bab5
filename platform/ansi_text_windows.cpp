// The Windows conversions of ansi_text.h, through Windows' own code page tables.
#include "platform/ansi_text.h"
#include "platform/windows_text.h"

#include <windows.h>

namespace setwright {

std::u16string ansiToUtf16(std::string_view ansi) {
    const std::wstring wide = ansiToWide(ansi);
    return std::u16string(wide.begin(), wide.end());
}

std::string ansiToUtf8(std::string_view ansi) {
    return wideToUtf8(ansiToWide(ansi));
}

std::optional<std::string> utf8ToAnsi(std::string_view utf8) {
    // Invalid UTF-8 is refused, not replaced: checked on the way to UTF-16.
    if (!utf8.empty() && MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(),
                                             static_cast<int>(utf8.size()), nullptr, 0) <= 0)
        return std::nullopt;
    std::string ansi;
    if (!wideToAnsiExactly(utf8ToWide(utf8), ansi))
        return std::nullopt;
    return ansi;
}

} // namespace setwright
