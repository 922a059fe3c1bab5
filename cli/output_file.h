#pragma once
// Writing a command's result to the file named with "-o".
#include <string>
#include <string_view>

namespace setwright::cli {

// Creates or replaces the file with exactly these bytes, as the program saves its outputs (a
// Windows path such as c:\quake2\config.cfg goes through the host's drive c:). Throws AppError
// "Cannot create file <path>" when the file cannot be made, "Stream write error" when writing
// stops part-way; the old file then stays as it was.
void writeOutputFile(const std::string& path, std::string_view bytes);

} // namespace setwright::cli
