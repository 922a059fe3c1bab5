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

} // namespace setwright
