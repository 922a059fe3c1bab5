#pragma once
// The player's own aliases (the custom-alias window's text) and the rule by which its "Ok" adds
// them to the alias buffer.
#include "generators/output_buffers.h"

#include <string_view>

namespace setwright {

// Whether "Ok" adds the text: only a text that sorts after "0" byte-wise (so not an empty text,
// not "0" alone, not one that starts with a blank, a line break or one of "!" to "/").
bool ownAliasesAreAdded(std::string_view text);

// Appends the text as one piece when ownAliasesAreAdded(text); returns whether it did.
bool appendOwnAliases(std::string_view text, OutputBuffers& buffers);

} // namespace setwright
