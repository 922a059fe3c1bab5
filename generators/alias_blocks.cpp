/*
 * Appends the ticked blocks' lines to the alias buffer in table order, filling in the key wherever
 * a line takes one; text already in the buffer stays in front.
 */
#include "generators/alias_block_table.h"
#include "generators/generators.h"

#include <string>

namespace setwright {

void makeAliasBlocks(const OptionReader& options, OutputBuffers& buffers,
                     ConsoleSpelling spelling) {
    for (const AliasBlock& block : aliasBlocks()) {
        if (!options.isChecked(block.tickBox)) {
            continue;
        }
        const std::string key = options.text(block.keyField).substr(0, kAliasKeyLength);
        for (const AliasLine& line : block.linesFor(spelling))
            buffers.appendAlias(line.textWith(key));
    }
}

} // namespace setwright
