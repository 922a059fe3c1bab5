#pragma once
// Finding a program to start, as a shell finds it.
#include <filesystem>
#include <optional>
#include <string_view>

namespace setwright {

// A name holding a '/' is a path: the program itself when it is an executable regular file. Any
// other name is looked up in each folder of pathList (the text of PATH, folders separated by
// ':'; an empty folder is skipped) in order: the first executable regular file of that name.
// Nothing when there is none. What is found is given as a path from the root (a relative name or
// PATH entry is taken from the current folder). POSIX hosts only.
std::optional<std::filesystem::path> findProgram(std::string_view name, std::string_view pathList);

} // namespace setwright
