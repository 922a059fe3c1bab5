#pragma once
// Windows-1252 (the program's ANSI code page) to and from the host's Unicode encodings.
#include <optional>
#include <string>
#include <string_view>

namespace setwright {

// Bytes that Windows-1252 leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to U+0081 etc., as
// Windows' MultiByteToWideChar does.
std::u16string ansiToUtf16(std::string_view ansi);
std::string ansiToUtf8(std::string_view ansi);
// Nothing when the text holds a character Windows-1252 cannot hold or is not valid UTF-8.
std::optional<std::string> utf8ToAnsi(std::string_view utf8);
// Equal but for letter case, as Windows and Wine compare file names: ASCII letters and the
// accented letters of Windows-1252 (e with e, S-caron with s-caron, ...).
bool sameAnsiNoCase(std::string_view a, std::string_view b);

// Text in the named encoding (an iconv name such as "UTF-8" or "ISO-8859-5") to Windows-1252, as
// an ANSI edit control stores what is typed: a character Windows-1252 cannot hold, or a byte that
// is not text in that encoding, becomes "?". ASCII ("ANSI_X3.4-1968", the C locale) and an empty
// name leave the bytes as they are. Hosts with iconv only (Windows has its own conversions in
// platform/windows_text.h).
std::string encodedToAnsi(std::string_view text, const char* encoding);

} // namespace setwright
