#include "platform/system_fonts.h"

#include <string>
#include <windows.h>

namespace setwright {

std::filesystem::path systemFontFolder() {
    std::wstring folder(MAX_PATH, L'\0');
    const UINT length = GetWindowsDirectoryW(folder.data(), static_cast<UINT>(folder.size()));
    if (length == 0 || length >= folder.size())
        return {};
    folder.resize(length);
    return std::filesystem::path(folder) / L"Fonts";
}

} // namespace setwright
