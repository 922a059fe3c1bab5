#include "model/number_reading.h"

#include "model/app_error.h"
#include "model/ascii_text.h"

#include <cerrno>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string_view>

namespace setwright {

namespace {

// The runtime read texts as C strings: a NUL byte ends the text.
std::string_view untilNul(const std::string& text) {
    const std::size_t nul = text.find('\0');
    return std::string_view(text).substr(0, nul);
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

[[noreturn]] void throwInvalidInteger(const std::string& text) {
    throw AppError("'" + text + "' is not a valid integer value");
}

[[noreturn]] void throwInvalidFloat(const std::string& text) {
    throw AppError("'" + text + "' is not a valid floating point value");
}

std::size_t skipSpaces(std::string_view s, std::size_t i) {
    while (i < s.size() && s[i] == ' ') {
        ++i;
    }
    return i;
}

// "$" and up to eight hex digits, taken as the bits of a 32-bit value ("$FFFFFFFF" is -1).
std::int32_t readHex(std::string_view s, std::size_t i, const std::string& text) {
    if (i == s.size()) {
        throwInvalidInteger(text);
    }
    std::uint32_t value = 0;
    for (; i < s.size(); ++i) {
        const int digit = hexDigitValue(s[i]);
        if (digit < 0 || value >= 0x10000000u) {
            throwInvalidInteger(text);
        }
        value = value * 16u + static_cast<std::uint32_t>(digit);
    }
    return static_cast<std::int32_t>(value);
}

enum class Conversion { Done, OutOfRange, Invalid };

// "-123e-4" (sign, digits, exponent; no decimal point) as an 80-bit value where the compiler
// has one. mingw's from_chars for long double covers only double's range, so Windows builds
// read with strtold, which has no decimal point to misread under any locale.
Conversion toLongDouble(const std::string& plain, long double& value) {
#ifdef _WIN32
    char* end = nullptr;
    errno = 0;
    value = std::strtold(plain.c_str(), &end);
    if (end != plain.c_str() + plain.size())
        return Conversion::Invalid;
    return errno == ERANGE ? Conversion::OutOfRange : Conversion::Done;
#else
    const auto [end, ec] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    if (ec == std::errc::result_out_of_range)
        return Conversion::OutOfRange;
    return ec != std::errc() || end != plain.data() + plain.size() ? Conversion::Invalid
                                                                   : Conversion::Done;
#endif
}

} // namespace

std::int32_t readInteger(const std::string& text) {
    const std::string_view s = untilNul(text);
    std::size_t i = skipSpaces(s, 0);
    if (i < s.size() && s[i] == '$') {
        return readHex(s, i + 1, text);
    }
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        negative = s[i] == '-';
        ++i;
    }
    if (i == s.size()) {
        throwInvalidInteger(text);
    }
    constexpr std::int64_t kLargestMagnitude = std::int64_t{1} << 31;
    std::int64_t magnitude = 0;
    for (; i < s.size(); ++i) {
        if (!isDigit(s[i])) {
            throwInvalidInteger(text);
        }
        magnitude = magnitude * 10 + (s[i] - '0');
        if (magnitude > kLargestMagnitude) {
            throwInvalidInteger(text);
        }
    }
    if (negative) {
        return static_cast<std::int32_t>(-magnitude);
    }
    if (magnitude > std::numeric_limits<std::int32_t>::max()) {
        throwInvalidInteger(text);
    }
    return static_cast<std::int32_t>(magnitude);
}

double readNumber(const std::string& text, char decimalSeparator) {
    const std::string_view s = untilNul(text);
    std::size_t i = skipSpaces(s, 0);

    // The number is rebuilt in a fixed form ("-123.45e6") for a locale-free conversion.
    std::string plain;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        if (s[i] == '-') {
            plain += '-';
        }
        ++i;
    }

    // Digits with at most one decimal separator; the separator alone counts as a number (0).
    bool consumed = false;
    bool anyDigit = false;
    std::string integerDigits;
    std::string fractionDigits;
    while (i < s.size() && isDigit(s[i])) {
        integerDigits += s[i++];
        consumed = anyDigit = true;
    }
    if (i < s.size() && s[i] == decimalSeparator) {
        ++i;
        consumed = true;
        while (i < s.size() && isDigit(s[i])) {
            fractionDigits += s[i++];
            anyDigit = true;
        }
    }
    if (!consumed) {
        throwInvalidFloat(text);
    }

    // Optional exponent; its digits may be missing ("1e" is 1). Reading stops once the exponent
    // reaches 500, so that further digits count as trailing rubbish.
    int exponent = 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        bool negativeExponent = false;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
            negativeExponent = s[i] == '-';
            ++i;
        }
        while (i < s.size() && isDigit(s[i]) && exponent < 500) {
            exponent = exponent * 10 + (s[i++] - '0');
        }
        if (negativeExponent) {
            exponent = -exponent;
        }
    }

    i = skipSpaces(s, i);
    if (i != s.size()) {
        throwInvalidFloat(text);
    }
    if (!anyDigit) {
        return plain.empty() ? 0.0 : -0.0;
    }

    // The fraction's digits join the integer's and the exponent shrinks to match, so the text
    // holds no decimal point.
    plain += integerDigits.empty() && fractionDigits.empty() ? "0" : integerDigits + fractionDigits;
    plain += 'e';
    plain += std::to_string(static_cast<long long>(exponent) -
                            static_cast<long long>(fractionDigits.size()));

    // The runtime computed in 80-bit extended precision: a value beyond that range is an
    // overflow error; one beyond double's range but within extended reads as infinity, which
    // lies outside every range a field accepts.
    long double value = 0.0L;
    const Conversion conversion = toLongDouble(plain, value);
    if (conversion == Conversion::OutOfRange) {
        // Either overflow or underflow: tell them apart by the position of the first
        // significant digit.
        const std::string digits = integerDigits + fractionDigits;
        const std::size_t firstSignificant = digits.find_first_not_of('0');
        if (firstSignificant == std::string::npos) {
            return plain.front() == '-' ? -0.0 : 0.0;
        }
        const long long decimalExponent = static_cast<long long>(integerDigits.size()) -
                                          static_cast<long long>(firstSignificant) + exponent;
        if (decimalExponent > 0) {
            throwInvalidFloat(text);
        }
        return plain.front() == '-' ? -0.0 : 0.0;
    }
    if (conversion != Conversion::Done || !std::isfinite(value)) {
        throwInvalidFloat(text);
    }
    if (std::fabs(value) > static_cast<long double>(DBL_MAX)) {
        return std::signbit(value) ? -std::numeric_limits<double>::infinity()
                                   : std::numeric_limits<double>::infinity();
    }
    return static_cast<double>(value);
}

} // namespace setwright
