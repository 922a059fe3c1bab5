#pragma once
// What the player sees of each field on the window: the page it is on and its caption (a tick
// box's or radio button's own text, or the label beside a choice box or text field). The window
// draws these texts, and messages and the command line name fields by them.
#include "model/option_catalogue.h"

#include <string_view>

namespace setwright {

// The page's tab caption: "3dfx", "quake2 command line options", ...
std::string_view pageCaption(OptionPage page);

// The caption exactly as the window draws it (some carry a blank at an end); empty for a name
// that is not a field.
std::string_view fieldCaption(std::string_view field);

// The caption without its outer blanks, for use inside a sentence.
std::string_view trimmedFieldCaption(std::string_view field);

} // namespace setwright
