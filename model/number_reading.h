#pragma once
// Reading of integers and decimal numbers typed by the player, the way the game-era Windows
// runtime read them. Failures throw AppError with the runtime's own messages:
//   "'%s' is not a valid integer value" / "'%s' is not a valid floating point value"
#include <cstdint>
#include <string>

namespace setwright {

// Optional leading blanks (spaces only), optional sign, decimal digits; or, right after the
// blanks, "$" and hex digits taken as 32 bits ("$FFFFFFFF" is -1). Nothing after, not even a
// blank. Outside the signed 32-bit range is a conversion error.
std::int32_t readInteger(const std::string& text);

// Leading and trailing blanks (spaces only) allowed, the given decimal separator, optional
// exponent ("1e" is 1). A lone separator reads as 0. A value too large for the old runtime's
// 80-bit arithmetic is a conversion error; one that only exceeds double reads as +-infinity,
// which lies outside every range a field accepts.
double readNumber(const std::string& text, char decimalSeparator);

} // namespace setwright
