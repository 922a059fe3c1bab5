#pragma once
// Temporary files and folders that a copy of the program leaves when it is killed before it could
// rename or remove them (".sw<letters>.tmp" beside a saved file, ".drive_c-<letters>" in the
// home). A later copy removes them once they are older than any running copy keeps one: a save or
// a first use takes well under a second, so one untouched for kLeftoverAge is nobody's.
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace setwright {

inline constexpr std::chrono::minutes kLeftoverAge{15};

// The number of random letters between prefix and suffix (randomLetters()).
inline constexpr std::size_t kTemporaryLetters = 8;

enum class LeftoverKind { File, Folder };

// Removes the entries of folder of that kind named prefix, kTemporaryLetters lower-case letters or
// digits and suffix, whose last change is more than kLeftoverAge ago (a folder with what it
// holds). What cannot be removed or looked at stays; nothing else in the folder is touched.
void removeLeftovers(const std::filesystem::path& folder, std::string_view prefix,
                     std::string_view suffix, LeftoverKind kind);

// A new, empty folder in parent named prefix and kTemporaryLetters random letters (mode 0777 less
// the umask, as mkdir gives): the place to build something before it is renamed into its own
// name. Nothing when none can be made (why in failure; a name that is taken is tried again).
std::optional<std::filesystem::path> makeTemporaryFolder(const std::filesystem::path& parent,
                                                         std::string_view prefix,
                                                         std::string& failure);

} // namespace setwright
