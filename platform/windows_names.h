#pragma once
// The names Windows refuses for a file or folder, on every host: a drive path that Windows would
// not create is refused here too, so that the stand-in of other hosts writes nothing Windows would
// not. Texts are Windows-1252 bytes.
#include <optional>
#include <string>
#include <string_view>

namespace setwright {

// Why Windows refuses one component of a path (a file or folder name), or nothing when it takes
// it: a device name (CON, PRN, AUX, NUL, COM1-COM9, LPT1-LPT9, CONIN$, CONOUT$, with any extension
// and in any letter case) or a character no name may hold (< > : " / \ | ? * and the control
// characters).
std::optional<std::string> refusedWindowsName(std::string_view component);

// The same for every component of a drive path ("c:\..." or "\..."), for a file to be created or
// read; nothing for any other path.
std::optional<std::string> refusedWindowsPath(std::string_view windowsPath);

// A name as Windows stores it: its trailing blanks and full stops dropped ("x.cfg. " is "x.cfg").
std::string_view withoutTrailingDotsAndBlanks(std::string_view name);

} // namespace setwright
