#pragma once
// Where the system keeps its font files, for drawing that has no font service to ask.
#include <filesystem>
#include <optional>

namespace setwright {

// Windows: its Fonts folder (the Windows folder's "Fonts"). Elsewhere nothing: fontconfig finds
// the fonts wherever they are installed.
std::optional<std::filesystem::path> systemFontsFolder();

} // namespace setwright
