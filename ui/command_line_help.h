#pragma once
// What `setwright --help` prints; the manual page setwright(1) says the same.
#include <string_view>

namespace setwright::ui {

std::string_view commandLineHelp();

} // namespace setwright::ui
