#pragma once
// Writing a command's result to the file named with "-o".
#include "cli/cli_request.h"
#include "reader/saved_file.h"

#include <string_view>

namespace setwright {
struct HostLayout;
} // namespace setwright

namespace setwright::cli {

// Creates or replaces the file with exactly these bytes, as the program saves its outputs. A
// drive path such as c:\quake2\config.cfg (or \config.cfg, on c:) goes through the host's drive;
// anything else names a host file as it was typed. Throws AppError "Cannot create file <path>"
// when the file cannot be made, "Stream write error" when writing stops part-way; the old file
// then stays as it was.
void writeOutputFile(const HostLayout& layout, const OutputFile& file, std::string_view bytes);

// "--merge": the block goes into the file keeping the player's own lines, after a backup
// FILE.bak of the old bytes (mergeText); a file that does not exist yet is written as above.
void mergeIntoOutputFile(const HostLayout& layout, const OutputFile& file, std::string_view bytes,
                         SavedFileKind kind);

} // namespace setwright::cli
