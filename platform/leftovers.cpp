/*
 * Finds abandoned temporary entries by the shape of their name, their kind and their age, and
 * removes them; also makes new temporary folders whose names have that same shape. Both sides
 * share kTemporaryLetters, so a folder made here and left behind can be recognised by a later
 * removeLeftovers call with the same prefix and an empty suffix.
 */
#include "platform/leftovers.h"

#include "platform/replace_file.h"

namespace setwright {
namespace {

namespace fs = std::filesystem;

// Compared in the host's own characters (UTF-16 on Windows), so that no name needs converting.
bool isTemporaryName(const fs::path::string_type& name, std::string_view prefix,
                     std::string_view suffix) {
    // The exact length is checked first, which keeps every index below in range: ".sw" and ".tmp"
    // need 3 + 8 + 4 = 15 characters.
    if (name.size() != prefix.size() + kTemporaryLetters + suffix.size())
        return false;
    const auto same = [&](std::size_t at, std::string_view text) {
        for (std::size_t i = 0; i < text.size(); ++i)
            if (name[at + i] != static_cast<fs::path::value_type>(text[i]))
                return false;
        return true;
    };
    for (std::size_t i = prefix.size(); i < prefix.size() + kTemporaryLetters; ++i) {
        const auto c = name[i];
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')))
            return false;
    }
    return same(0, prefix) && same(prefix.size() + kTemporaryLetters, suffix);
}

} // namespace

void removeLeftovers(const fs::path& folder, std::string_view prefix, std::string_view suffix,
                     LeftoverKind kind) {
    const fs::file_time_type cutoff = fs::file_time_type::clock::now() - kLeftoverAge;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (!isTemporaryName(it->path().filename().native(), prefix, suffix))
            continue;
        std::error_code entryError;
        // The status is that of the entry itself, so a link to a folder is not taken for a folder.
        const fs::file_status status = it->symlink_status(entryError);
        const bool ofTheKind =
            kind == LeftoverKind::File ? fs::is_regular_file(status) : fs::is_directory(status);
        if (entryError || !ofTheKind)
            continue; // a link is never ours: followed, it could lead anywhere
        // For a folder this is its own time, which changes when entries directly in it are added
        // or removed, not when a file deeper down is written.
        const fs::file_time_type changed = fs::last_write_time(it->path(), entryError);
        if (!entryError && changed < cutoff)
            fs::remove_all(it->path(), entryError);
    }
}

std::optional<fs::path> makeTemporaryFolder(const fs::path& parent, std::string_view prefix,
                                            std::string& failure) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        fs::path folder = parent / (std::string(prefix) + randomLetters(kTemporaryLetters));
        std::error_code ec;
        // False without an error means that a folder of this name already exists, so the loop
        // draws new letters. A real error, such as a missing parent, would recur and ends the
        // attempts at once.
        if (fs::create_directory(folder, ec))
            return folder;
        if (ec) {
            failure = ec.message();
            return std::nullopt;
        }
    }
    failure = "no free name for a folder to build it in";
    return std::nullopt;
}

} // namespace setwright
