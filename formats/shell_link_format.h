#pragma once
// The bytes of a Shell Link (.lnk) file: header (show command, hot key, icon index), a
// LinkTargetIDList (computer, drive, each folder, the file) and a LinkInfo whose LocalBasePath
// holds the whole target when the target is a drive path (any other target is the relative-path
// string), and the working folder, arguments and icon location as Unicode string data
// (an empty text is left out with its flag clear). No description. Texts are Windows-1252.
#include <cstdint>
#include <string>

namespace setwright {

struct ShellLinkContent {
    std::string target;
    std::string workingDir;
    std::string arguments;
    std::string iconFile;
    std::int32_t iconIndex = 0;
    std::uint32_t showCommand = 1; // SW_SHOWNORMAL
    std::uint16_t hotKey = 0;
};

std::string encodeShellLink(const ShellLinkContent& content);

} // namespace setwright
