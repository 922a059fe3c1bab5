/*
 * Tests compareBytes, which orders texts by unsigned byte values, and withDisplayStop, which uses
 * the same kind of order to decide whether a message gets a full stop. Each has its own table and
 * parameterised body.
 */
#include "model/app_error.h"
#include "model/text_order.h"
#include "tests/support/shown_text.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace setwright {
namespace {

struct OrderCase {
    std::string a;
    std::string b;
    int expectedSign;
};

void PrintTo(const OrderCase& c, std::ostream* out) {
    *out << test::shownText(c.a)
         << (c.expectedSign < 0   ? " before "
             : c.expectedSign > 0 ? " after "
                                  : " same as ")
         << test::shownText(c.b);
}

class ByteWiseOrder : public ::testing::TestWithParam<OrderCase> {};

TEST_P(ByteWiseOrder, ComparesUnsignedBytesAndPutsPrefixesFirst) {
    const OrderCase& c = GetParam();
    const int result = compareBytes(c.a, c.b);
    // Only the sign of the result is fixed, not its size, so it is reduced to -1, 0 or 1 before
    // comparing.
    EXPECT_EQ((result > 0) - (result < 0), c.expectedSign) << "'" << c.a << "' vs '" << c.b << "'";
    // Swapping the texts must flip the sign, otherwise the order would contradict itself.
    const int reverse = compareBytes(c.b, c.a);
    EXPECT_EQ((reverse > 0) - (reverse < 0), -c.expectedSign);
}

// The first differing byte decides: "500" sorts before "64" because '5' is less than '6'. The NUL
// cases give a length because a string built from the literal alone would end at the NUL.
INSTANTIATE_TEST_SUITE_P(
    Cases, ByteWiseOrder,
    ::testing::Values(
        OrderCase{"", "", 0}, OrderCase{"", "0", -1}, OrderCase{"6", "50", 1},
        OrderCase{"6", "64", -1}, OrderCase{"500", "64", -1}, OrderCase{"49", "50", -1},
        OrderCase{"5", "50", -1}, OrderCase{"64", "64", 0}, OrderCase{"640", "64", 1},
        // No case folding: capitals sort before small letters.
        OrderCase{"GL_LINEAR", "gl_linear", -1},
        // No trimming: a trailing blank makes the longer text sort after.
        OrderCase{"0 ", "0", 1}, OrderCase{" 1", "0", -1},
        // Bytes above 127 sort after every ASCII byte (unsigned).
        OrderCase{"\xE9", "z", 1}, OrderCase{"\x80", "\x7F", 1}, OrderCase{"\xFF", "\xFE", 1},
        // A NUL byte is an ordinary byte, the smallest one.
        OrderCase{std::string("1\0", 2), "1", 1}, OrderCase{std::string("1\0", 2), "1 ", -1}));

struct StopCase {
    std::string message;
    std::string shown;
};

void PrintTo(const StopCase& c, std::ostream* out) {
    *out << test::shownText(c.message);
}

class DisplayStop : public ::testing::TestWithParam<StopCase> {};

TEST_P(DisplayStop, AddsAFullStopOnlyAfterBytesThatSortAfterIt) {
    EXPECT_EQ(withDisplayStop(GetParam().message), GetParam().shown);
}

// The last byte is compared with '.', which is 46. '!' (33), ')' (41) and '-' (45) are lower and
// get no stop, while '/' (47), digits and letters do. The byte E9 gets one only when read as
// unsigned 233. An empty message has no last byte and stays empty.
INSTANTIATE_TEST_SUITE_P(
    Cases, DisplayStop,
    ::testing::Values(
        StopCase{"Cannot open AVI", "Cannot open AVI."}, StopCase{"Write error.", "Write error."},
        StopCase{"'x' is not a valid integer value", "'x' is not a valid integer value."},
        StopCase{"Done!", "Done!"}, StopCase{"(see above)", "(see above)"},
        StopCase{"value 7", "value 7."}, StopCase{"ends with -", "ends with -"},
        StopCase{"path/", "path/."}, StopCase{"caf\xE9", "caf\xE9."}, StopCase{"", ""}));

} // namespace
} // namespace setwright
