#pragma once
// Reading of integers and decimal numbers typed by the player, the way the game-era Windows
// runtime read them. Failures throw AppError with the runtime's own messages:
//   "'%s' is not a valid integer value" / "'%s' is not a valid floating point value"
#include <cstdint>
#include <string>

namespace setwright {

// Optional leading blanks, optional sign, decimal digits or "$" and hex digits, nothing after.
// Outside the signed 32-bit range is a conversion error.
std::int32_t readInteger(const std::string& text);

// Leading and trailing blanks allowed, the given decimal separator, optional exponent.
// A lone separator reads as 0.
double readNumber(const std::string& text, char decimalSeparator);

} // namespace setwright
