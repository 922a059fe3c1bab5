#pragma once
// The seven alias blocks, in their fixed order: tick box, key field and lines in either spelling.
// The generator writes from this table and the reader of saved files recognises blocks by it.
#include "generators/console_settings.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace setwright {

// One line of a block: fixed text, or fixed text with the key between two pieces.
struct AliasLine {
    std::string_view head;
    bool withKey = false;
    std::string_view tail = {};

    // The line as written for the key.
    std::string textWith(std::string_view key) const {
        std::string text(head);
        if (withKey) {
            text += key;
            text += tail;
        }
        return text;
    }
};

// The tables' lines: fixed text, text with the key, an empty line.
namespace alias_line {
constexpr AliasLine fixed(std::string_view text) {
    return {text, false, {}};
}
constexpr AliasLine keyed(std::string_view head, std::string_view tail) {
    return {head, true, tail};
}
inline constexpr AliasLine kEmptyLine = fixed("");
} // namespace alias_line

struct AliasBlock {
    std::string_view tickBox;
    std::string_view keyField;
    std::vector<AliasLine> lines; // as the program has always written the block
    // As game spelling writes it, so that the game runs every line; empty where the block works
    // as it stands.
    std::vector<AliasLine> gameLines = {};

    // The lines the spelling writes.
    const std::vector<AliasLine>& linesFor(ConsoleSpelling spelling) const {
        return spelling == ConsoleSpelling::Game && !gameLines.empty() ? gameLines : lines;
    }
};

const std::vector<AliasBlock>& aliasBlocks();

// Key names in the game are short; only the first six characters of the key field are bound.
inline constexpr std::size_t kAliasKeyLength = 6;

} // namespace setwright
