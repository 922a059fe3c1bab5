/*
 * Packs each row on its own, from the bottom row up, so no run crosses a row's end. At each
 * position encodeRow asks runAt how many equal bytes follow: three or more become a count and a
 * value, and anything shorter is gathered into a literal stretch that stops where the next such
 * run starts.
 */
#include "formats/rle8_encoder.h"

#include <algorithm>

namespace setwright {

namespace {

constexpr std::size_t kLongestRun = 255;
constexpr std::size_t kShortestLiteral = 3; // absolute mode needs three bytes or more

// Needs at < width and returns 1 to 255, as the count must fit one byte.
std::size_t runAt(const std::uint8_t* row, std::size_t at, std::size_t width) {
    std::size_t end = at + 1;
    while (end < width && end - at < kLongestRun && row[end] == row[at])
        ++end;
    return end - at;
}

void encodeRow(const std::uint8_t* row, std::size_t width, Bytes& out) {
    std::size_t at = 0;
    while (at < width) {
        const std::size_t run = runAt(row, at, width);
        if (run >= kShortestLiteral) {
            out.push_back(static_cast<std::uint8_t>(run));
            out.push_back(row[at]);
            at += run;
            continue;
        }
        // Gather bytes up to the next worthwhile run.
        std::size_t end = at;
        while (end < width && end - at < kLongestRun && runAt(row, end, width) < kShortestLiteral)
            ++end;
        end = std::max(end, at + 1);
        const std::size_t length = end - at;
        // After a zero byte, 1 and 2 are the end-of-bitmap and delta codes, so one or two bytes go
        // out as runs of one: 7 9 becomes 1 7 1 9.
        if (length < kShortestLiteral) {
            for (std::size_t i = at; i < end; ++i) {
                out.push_back(1);
                out.push_back(row[i]);
            }
        } else {
            out.push_back(0);
            out.push_back(static_cast<std::uint8_t>(length));
            out.insert(out.end(), row + at, row + end);
            // The length byte leaves the pad out: 4 5 6 becomes 0 3 4 5 6 0.
            if (length % 2 != 0)
                out.push_back(0);
        }
        at = end;
    }
}

} // namespace

Bytes encodeRle8(const std::vector<std::uint8_t>& topDown, int width, int height) {
    Bytes out;
    for (int y = height - 1; y >= 0; --y) {
        encodeRow(topDown.data() + static_cast<std::size_t>(y * width),
                  static_cast<std::size_t>(width), out);
        out.push_back(0);
        // The top row comes last and ends with 0 1 instead of 0 0.
        out.push_back(y == 0 ? 1 : 0);
    }
    return out;
}

} // namespace setwright
