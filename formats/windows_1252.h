#pragma once
// Code page 1252 (the program's ANSI code page) as Windows defines it: a fixed table, so the file
// formats that carry Unicode text (the shortcut's string data) need no conversion service.
#include <string>
#include <string_view>

namespace setwright {

// Each byte as its UTF-16 code unit. The five bytes Windows-1252 leaves undefined (0x81, 0x8D,
// 0x8F, 0x90, 0x9D) become U+0081 and so on, as Windows' MultiByteToWideChar gives them.
char16_t windows1252ToUtf16(unsigned char byte);
std::u16string windows1252ToUtf16(std::string_view ansi);

} // namespace setwright
