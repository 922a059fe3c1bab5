/*
 * Appends Fonts to the path of the Windows folder.
 */
#include "platform/system_fonts.h"

#include <windows.h>

namespace setwright {

std::optional<std::filesystem::path> systemFontsFolder() {
    wchar_t folder[MAX_PATH];
    const UINT length = GetWindowsDirectoryW(folder, MAX_PATH);
    // For a buffer too small the call returns the size needed, not zero.
    if (length == 0 || length >= MAX_PATH)
        return std::nullopt;
    return std::filesystem::path(folder) / L"Fonts";
}

} // namespace setwright
