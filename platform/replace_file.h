#pragma once
// Replacing a file whole: the bytes go to a new temporary file in the same folder, are flushed to
// disk and renamed over the old name, so readers see the old file or the new one, never a part.
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace setwright {

class FileReplaceError : public std::runtime_error {
public:
    enum class Stage { Create, Write };
    FileReplaceError(Stage stage, const std::string& what)
        : std::runtime_error(what), stage_(stage) {}
    Stage stage() const { return stage_; }

private:
    Stage stage_;
};

// count random lower-case letters and digits, for names of temporary files and folders.
std::string randomLetters(std::size_t count);

// What to do with an existing, writable file in a folder that may not be written.
enum class ReplaceMode {
    // Rewrite it where it is, as a plain save would, without the protection of the rename: the
    // room for the new bytes is taken before any old byte changes (a full disk leaves the file as
    // it was), then the new bytes go over the old and the rest is cut off. A kill meanwhile
    // leaves a mix of old and new, so a caller that must not lose the old bytes writes them whole
    // to another file first (a backup through replaceFile, which returns only once it is on
    // disk) and only then this one.
    InPlaceAllowed,
    WholeOnly, // refuse: the file is only ever replaced whole (the registry file)
};

// A symbolic link at target is followed (the file it points to is replaced, the link stays). An
// existing file keeps its permission bits (and owner, where allowed); a new one gets 0666 less the
// umask. An existing file that may not be written is refused like a folder that may not be.
// The temporary name has a fixed, short length, so any name the folder takes can be replaced.
// On Windows the new file takes the old one's place by one MoveFileExW, written through, after
// taking over its attributes, creation time and access list; a read-only file is refused.
// Throws FileReplaceError: Create when no temporary file can be made or the rename fails, Write
// when writing or flushing fails (the temporary file is removed; the old file stays as it was).
void replaceFile(const std::filesystem::path& target, std::string_view bytes,
                 ReplaceMode mode = ReplaceMode::InPlaceAllowed);

} // namespace setwright
