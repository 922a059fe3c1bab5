/*
 * Pins which texts readInteger and readNumber accept, the values they give and the exact AppError
 * message for a refusal. Each reader has a table of cases whose optional value chooses between
 * comparing a result and comparing the message. Further tests cover a NUL byte, exponents beyond
 * double, very long texts and generated texts, which also check the two readers against each
 * other.
 */
#include "model/app_error.h"
#include "model/number_reading.h"
#include "tests/support/shown_text.h"

#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>

namespace setwright {
namespace {

struct IntegerCase {
    std::string text;
    std::optional<std::int32_t> value; // nullopt: conversion error
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the same
// namespace as IntegerCase.
void PrintTo(const IntegerCase& c, std::ostream* out) {
    *out << test::shownText(c.text);
    if (c.value)
        *out << " gives " << *c.value;
    else
        *out << " is refused";
}

class IntegerReading : public ::testing::TestWithParam<IntegerCase> {};

TEST_P(IntegerReading, ReadsLikeTheOldRuntime) {
    const IntegerCase& c = GetParam();
    if (c.value) {
        EXPECT_EQ(readInteger(c.text), *c.value) << "'" << c.text << "'";
    } else {
        // A try block is used because the message is compared as well as the type. Without the
        // ADD_FAILURE, a text that was wrongly accepted would pass unnoticed.
        try {
            readInteger(c.text);
            ADD_FAILURE() << "'" << c.text << "' was accepted";
        } catch (const AppError& error) {
            EXPECT_EQ(std::string(error.what()), "'" + c.text + "' is not a valid integer value");
        }
    }
}

// Leading blanks are skipped, but a tab or a trailing blank is an error. Hexadecimal may fill all
// 32 bits, so "$FFFFFFFF" is -1, while "$100000000" needs a 33rd bit and is refused. Leading zeros
// do not count towards that limit: "$0000000010" is 16. A sign cannot be combined with '$'.
INSTANTIATE_TEST_SUITE_P(
    Cases, IntegerReading,
    ::testing::Values(IntegerCase{"90", 90}, IntegerCase{" 90", 90}, IntegerCase{"   +90", 90},
                      IntegerCase{"-90", -90}, IntegerCase{"0012", 12}, IntegerCase{"$64", 100},
                      IntegerCase{" $ff", 255}, IntegerCase{"$FFFFFFFF", -1},
                      IntegerCase{"$7FFFFFFF", 2147483647}, IntegerCase{"$0000000010", 16},
                      IntegerCase{"2147483647", 2147483647}, IntegerCase{"-2147483648", INT32_MIN},
                      IntegerCase{"00000000000000000000000007", 7},
                      // Conversion errors.
                      IntegerCase{"", std::nullopt}, IntegerCase{" ", std::nullopt},
                      IntegerCase{"90 ", std::nullopt}, IntegerCase{"\t90", std::nullopt},
                      IntegerCase{"+", std::nullopt}, IntegerCase{"-", std::nullopt},
                      IntegerCase{"$", std::nullopt}, IntegerCase{"$100000000", std::nullopt},
                      IntegerCase{"$1G", std::nullopt}, IntegerCase{"-$10", std::nullopt},
                      IntegerCase{"0x10", std::nullopt}, IntegerCase{"2147483648", std::nullopt},
                      IntegerCase{"-2147483649", std::nullopt},
                      IntegerCase{"99999999999999999999999", std::nullopt},
                      IntegerCase{"1,000", std::nullopt}, IntegerCase{"12abc", std::nullopt},
                      IntegerCase{"1.0", std::nullopt}, IntegerCase{"\xB9", std::nullopt},
                      IntegerCase{"- 1", std::nullopt}));

TEST(IntegerReading, StopsAtANulByteAsTheRuntimeDid) {
    // The explicit length of 6 keeps the NUL and the " 99" after it in the string. Reading stops
    // at the NUL, so the rest causes no error.
    EXPECT_EQ(readInteger(std::string("12\0 99", 6)), 12);
}

// The separator belongs to the case because it decides the result: "3.5" is 3.5 with a point and
// an error with a comma.
struct NumberCase {
    std::string text;
    char separator;
    std::optional<double> value; // nullopt: conversion error
};

void PrintTo(const NumberCase& c, std::ostream* out) {
    *out << test::shownText(c.text) << " with " << test::shownText(std::string(1, c.separator));
    if (c.value)
        *out << " gives " << *c.value;
    else
        *out << " is refused";
}

class NumberReading : public ::testing::TestWithParam<NumberCase> {};

TEST_P(NumberReading, ReadsLikeTheOldRuntime) {
    const NumberCase& c = GetParam();
    if (c.value) {
        EXPECT_DOUBLE_EQ(readNumber(c.text, c.separator), *c.value)
            << "'" << c.text << "' with '" << c.separator << "'";
    } else {
        try {
            const double v = readNumber(c.text, c.separator);
            ADD_FAILURE() << "'" << c.text << "' was read as " << v;
        } catch (const AppError& error) {
            EXPECT_EQ(std::string(error.what()),
                      "'" + c.text + "' is not a valid floating point value");
        }
    }
}

// An exponent without digits counts as zero, so "1e" is 1. A lone separator is enough of a number
// for ".e5" to be 0, but "e5" is refused. Very small values become 0, yet "1e-5000" is an error.
// That limit concerns the written exponent: the long fraction with e-4990 is smaller still and is
// accepted as 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, NumberReading,
    ::testing::Values(
        NumberCase{"0 ", '.', 0.0}, NumberCase{"  3  ", '.', 3.0}, NumberCase{"3.5", '.', 3.5},
        NumberCase{"-1", '.', -1.0}, NumberCase{"+2", '.', 2.0}, NumberCase{".", '.', 0.0},
        NumberCase{"-.", '.', 0.0}, NumberCase{"5.", '.', 5.0}, NumberCase{".5", '.', 0.5},
        NumberCase{"1e3", '.', 1000.0}, NumberCase{"1E+3", '.', 1000.0},
        NumberCase{"25e-1", '.', 2.5}, NumberCase{"1e", '.', 1.0}, NumberCase{"1e-", '.', 1.0},
        NumberCase{".e5", '.', 0.0}, NumberCase{"1e-4999", '.', 0.0},
        NumberCase{"1e-5000", '.', std::nullopt},
        NumberCase{"0.000000000000000000000000000000000000000001e-4990", '.', 0.0},
        // The comma as the system's separator.
        NumberCase{"3,5", ',', 3.5}, NumberCase{",", ',', 0.0}, NumberCase{" 2, ", ',', 2.0},
        NumberCase{"3.5", ',', std::nullopt}, NumberCase{"3,5", '.', std::nullopt},
        // Conversion errors.
        NumberCase{"", '.', std::nullopt}, NumberCase{"   ", '.', std::nullopt},
        NumberCase{"+", '.', std::nullopt}, NumberCase{"abc", '.', std::nullopt},
        NumberCase{"e5", '.', std::nullopt}, NumberCase{"1.5x", '.', std::nullopt},
        NumberCase{"1.2.3", '.', std::nullopt}, NumberCase{"\t1", '.', std::nullopt},
        NumberCase{"1\t", '.', std::nullopt}, NumberCase{"$10", '.', std::nullopt},
        NumberCase{"1,000.5", '.', std::nullopt}, NumberCase{"inf", '.', std::nullopt},
        NumberCase{"nan", '.', std::nullopt}, NumberCase{"1e5000", '.', std::nullopt},
        NumberCase{"1e4999", '.', std::nullopt}, NumberCase{"- 1", '.', std::nullopt},
        NumberCase{"\xBD", '.', std::nullopt}));

TEST(NumberReading, BeyondDoubleButWithinExtendedIsInfinite) {
    // The runtime computed in 80-bit extended precision, where 1e400 is an ordinary value that
    // no range accepts; it must not pass a range test.
    EXPECT_TRUE(std::isinf(readNumber("1e400", '.')));
    // Only an upper limit is tested here. Negative infinity meets it, and so falls below the lower
    // bound of a range.
    EXPECT_LT(readNumber("-1e400", '.'), -1e308);
}

TEST(NumberReading, VeryLongTextsAreReadWithoutTrouble) {
    // The value is 1 divided by 10 to the power 100001, far below the smallest double, and gives 0
    // without an error because no exponent is written.
    const std::string manyZeros = "0." + std::string(100000, '0') + "1";
    EXPECT_DOUBLE_EQ(readNumber(manyZeros, '.'), 0.0);
    // This is 1e10000, beyond even the extended range, so it must be an error and not infinity.
    const std::string hugeNumber = "1" + std::string(10000, '0');
    EXPECT_THROW(readNumber(hugeNumber, '.'), AppError);
    EXPECT_THROW(readInteger(std::string(100000, '9')), AppError);
}

} // namespace
} // namespace setwright

namespace setwright {
namespace {

// Random texts made of the characters the readers care about: every outcome is a value or the
// program's own conversion error naming the text, never anything else.
TEST(NumberReading, ArbitraryTextsGiveAValueOrTheConversionError) {
    const std::string alphabet = " +-$.,eE0123456789aFfxX\t\xE9\xFF";
    // The fixed seed produces the same texts in every run, so a failure can be repeated.
    std::uint32_t seed = 12345;
    const auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        // The low bits of such a generator repeat after short cycles, and the remainders taken
        // below would depend on them, so they are dropped.
        return seed >> 8;
    };
    for (int n = 0; n < 20000; ++n) {
        std::string text(next() % 24, ' ');
        for (char& c : text) {
            c = alphabet[next() % alphabet.size()];
        }
        for (char separator : {'.', ','}) {
            try {
                const double value = readNumber(text, separator);
                // Infinity is allowed here, since a text such as "1e400" gives it.
                EXPECT_FALSE(std::isnan(value)) << text;
            } catch (const AppError& error) {
                EXPECT_EQ(std::string(error.what()),
                          "'" + text + "' is not a valid floating point value");
            }
        }
        // A whole number in decimals is a number too, of the same value.
        try {
            const std::int32_t value = readInteger(text);
            // Hexadecimal texts are left out because readNumber refuses '$'. For the others
            // readNumber must succeed too: an AppError from it would land in the catch below and
            // fail on the integer wording. The comparison can be exact because a double holds
            // every 32-bit integer.
            if (text.find('$') == std::string::npos) {
                EXPECT_EQ(readNumber(text, '.'), value) << text;
            }
        } catch (const AppError& error) {
            EXPECT_EQ(std::string(error.what()), "'" + text + "' is not a valid integer value");
        }
    }
}

} // namespace
} // namespace setwright
