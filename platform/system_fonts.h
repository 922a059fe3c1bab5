#pragma once
// Where the system keeps its font files, for drawing without the system's own font machinery
// (the offscreen pictures of --screenshot).
#include <filesystem>

namespace setwright {

// Windows' Fonts folder; empty where the system finds its fonts itself (fontconfig).
std::filesystem::path systemFontFolder();

} // namespace setwright
