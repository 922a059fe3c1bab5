#pragma once
// Writing an output buffer to the file the player chose. The path is Windows-1252 text (a Windows
// path or an absolute host path) and goes through hostPath(). The file is replaced whole: the
// content goes to a temporary file in the same folder which is then renamed over the old one, so a
// failed save leaves the old file as it was. An existing file keeps its permissions, and a symbolic
// link is written through (the file it points to is replaced; the link stays).
// Errors: AppError "Cannot create file <path>" (with the path as given) when the file cannot be
// made, "Stream write error" when writing stops part-way.
#include "platform/host_paths.h"

#include <string>
#include <string_view>
#include <vector>

namespace setwright {

// Every item followed by CR LF; no items give an empty file.
void saveLines(const HostLayout& layout, const std::string& path,
               const std::vector<std::string>& items);
// The text byte for byte.
void saveText(const HostLayout& layout, const std::string& path, std::string_view text);

} // namespace setwright
