#pragma once
// Windows only: the program's Windows-1252 bytes to and from the UTF-16 of the wide Win32 calls.
// Always code page 1252 (formats/windows_1252.h), never the process's ANSI code page.
#include <string>
#include <string_view>

namespace setwright {

// Undefined bytes (0x81, 0x8D, 0x8F, 0x90, 0x9D) become U+0081 etc.; zero bytes stay.
std::wstring ansiToWide(std::string_view ansi);
// A character Windows-1252 cannot hold becomes '?', as in an ANSI edit control; zeros stay.
std::string wideToAnsi(std::wstring_view wide);
// False when a character cannot be held exactly (no best-fit look-alikes).
bool wideToAnsiExactly(std::wstring_view wide, std::string& ansi);

// UTF-8 and UTF-16, both ways without loss; a byte that is not UTF-8 becomes U+FFFD.
std::wstring utf8ToWide(std::string_view utf8);
std::string wideToUtf8(std::wstring_view wide);

} // namespace setwright
