/*
 * Tests the player's alias text by its sort order and appends it unchanged as one piece when it
 * passes.
 */
#include "generators/own_aliases.h"

#include "model/text_order.h"

namespace setwright {

bool ownAliasesAreAdded(std::string_view text) {
    return sortsAfter(text, "0");
}

bool appendOwnAliases(std::string_view text, OutputBuffers& buffers) {
    if (!ownAliasesAreAdded(text))
        return false;
    buffers.appendAlias(text);
    return true;
}

} // namespace setwright
