#pragma once
// Code page 1252 (the program's ANSI code page) as Windows defines it: a fixed table, the one
// conversion between the program's bytes and Unicode on every host (the window's text, the
// shortcut's string data, host paths and the Windows registry all go through it).
#include <optional>
#include <string>
#include <string_view>

namespace setwright {

// Each byte as its UTF-16 code unit. The five bytes Windows-1252 leaves undefined (0x81, 0x8D,
// 0x8F, 0x90, 0x9D) become U+0081 and so on, as Windows' MultiByteToWideChar gives them.
char16_t windows1252ToUtf16(unsigned char byte);
std::u16string windows1252ToUtf16(std::string_view ansi);

// The byte of a code point, or nothing when Windows-1252 cannot hold it (U+0081 and the other
// four undefined bytes come back as themselves, as Windows converts them).
std::optional<char> windows1252FromCodePoint(char32_t codePoint);
// UTF-16 to Windows-1252 as an ANSI edit control stores it: a character the code page cannot hold
// becomes '?' (a surrogate pair is one character and gives one '?'; so does a lone surrogate).
std::string utf16ToWindows1252(std::u16string_view text);

} // namespace setwright
