#pragma once
// The text of a saved file as lines, and the small word matching the reader needs.
#include <string_view>
#include <vector>

namespace setwright {

// The file's lines without their CR LF or LF; a last line without a line break counts too.
// Throws AppError when the bytes are not text: a NUL or another control byte (tab, line breaks
// and a DOS end-of-file mark as the very last byte excepted), or a CR not followed by LF.
std::vector<std::string_view> textLines(std::string_view bytes);

bool isBlank(char c);
std::string_view trimLeft(std::string_view text);
// Splits off the first word (up to a blank or tab); the rest keeps its leading blanks.
std::string_view firstWord(std::string_view text, std::string_view& rest);
// ASCII letters compared without regard to case; every other byte exactly.
bool equalsIgnoringCase(std::string_view a, std::string_view b);

} // namespace setwright
