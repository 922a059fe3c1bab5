#pragma once
// Writing an output buffer to the file the player chose. The path is Windows-1252 text (a Windows
// path or an absolute host path) and goes through hostPath(). The file is replaced whole: the
// content goes to a temporary file in the same folder which is then renamed over the old one, so a
// failed save leaves the old file as it was. An existing file keeps its permissions, and a symbolic
// link is written through (the file it points to is replaced; the link stays).
// Errors: AppError "Cannot create file <path>" (with the path as given) when the file cannot be
// made, "Stream write error" when writing stops part-way.
#include "platform/host_paths.h"
#include "reader/saved_file.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace setwright {

// A list buffer as it is saved: every item followed by CR LF; no items give "".
std::string listFileText(const std::vector<std::string>& items);

// The items as listFileText() gives them.
void saveLines(const HostLayout& layout, const std::string& path,
               const std::vector<std::string>& items);
// The text byte for byte.
void saveText(const HostLayout& layout, const std::string& path, std::string_view text);
// The text byte for byte into a host file; shownName is the name the errors give.
void saveTextToHostFile(const std::filesystem::path& file, std::string_view shownName,
                        std::string_view text);

// Saving into a file the player already has, keeping the player's own lines: the old file's
// exact bytes go first to a backup beside it (backupName), then the file is replaced by the old
// lines with the program's own replaced by the text (mergedFileText). When there is no file yet
// the text is saved as saveText does. Errors: AppError "Cannot read file <path>" when the old
// file cannot be read or is no text file, "Cannot create file <path>.bak" when the backup cannot
// be written, and those of saveText; in every case the old file stays whole.
void mergeText(const HostLayout& layout, const std::string& path, std::string_view text,
               SavedFileKind kind);
void mergeTextIntoHostFile(const std::filesystem::path& file, std::string_view shownName,
                           std::string_view text, SavedFileKind kind);

// The backup's name: the file's name with ".bak" added ("autoexec.bat.bak").
std::string backupName(std::string_view name);

// Whether the file exists and holds lines of the player's own for a block of that kind.
bool fileHoldsPlayerLines(const std::filesystem::path& file, SavedFileKind kind);

} // namespace setwright
