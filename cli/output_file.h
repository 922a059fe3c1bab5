#pragma once
// Writing a command's result to the file named with "-o".
#include <string>
#include <string_view>

namespace setwright::cli {

// Creates or replaces the file with exactly these bytes. Throws AppError("Cannot create file
// <path>") when the file cannot be written.
void writeOutputFile(const std::string& path, std::string_view bytes);

} // namespace setwright::cli
