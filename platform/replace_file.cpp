#include "platform/replace_file.h"

#include "platform/file_handle.h"
#include "platform/leftovers.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace setwright {
namespace {

namespace fs = std::filesystem;

std::string errorText(int error) {
    return std::strerror(error);
}

// Where the bytes really go: the end of a chain of symbolic links (at most 40, as the kernel).
fs::path followLinks(fs::path path) {
    for (int hops = 0; hops < 40; ++hops) {
        std::error_code ec;
        if (!fs::is_symlink(fs::symlink_status(path, ec)))
            return path;
        fs::path next = fs::read_symlink(path, ec);
        if (ec)
            return path;
        path = next.is_absolute() ? next : path.parent_path() / next;
    }
    return path;
}

// ".sw" and eight random letters and ".tmp": 15 bytes whatever the target's name, so that a
// target as long as the folder allows can still be replaced.
std::string temporaryName() {
    return ".sw" + randomLetters(kTemporaryLetters) + ".tmp";
}

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool writeAllAt(int fd, std::string_view bytes, off_t offset) {
    while (!bytes.empty()) {
        ssize_t written = ::pwrite(fd, bytes.data(), bytes.size(), offset);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
        offset += written;
    }
    return true;
}

// A folder that may not be written can still hold a file that may: that file is then rewritten
// where it is, without the protection of the rename. So the room the new bytes need is taken
// first: a full disk or a size limit then stops the save with the old bytes untouched. The new
// bytes are then written over the old ones from the start and the rest of the old is cut off
// last, so the file is never empty on the way. A kill while the bytes are written still leaves a
// mix of both: a caller that must keep the old lines writes them to another file first (synced;
// replaceFile does that), and then one of the two holds them whole at every moment.
void overwriteInPlace(const fs::path& target, std::string_view bytes) {
    using Stage = FileReplaceError::Stage;
    FileHandle file(::open(target.c_str(), O_WRONLY | O_CLOEXEC));
    if (!file.valid())
        throw FileReplaceError(Stage::Create, errorText(errno));
    struct stat old {};
    if (::fstat(file.get(), &old) != 0)
        throw FileReplaceError(Stage::Create, errorText(errno));
    const auto newSize = static_cast<off_t>(bytes.size());
    if (newSize > old.st_size) {
        if (const int error = ::posix_fallocate(file.get(), 0, newSize); error != 0) {
            // What was added for the new bytes goes again; the old ones were not touched.
            [[maybe_unused]] const int ignored = ::ftruncate(file.get(), old.st_size);
            throw FileReplaceError(Stage::Write, errorText(error));
        }
    }
    if (!writeAllAt(file.get(), bytes, 0) || ::ftruncate(file.get(), newSize) != 0 ||
        ::fsync(file.get()) != 0 || !file.close())
        throw FileReplaceError(Stage::Write, errorText(errno));
}

} // namespace

void replaceFile(const fs::path& requested, std::string_view bytes, ReplaceMode mode) {
    using Stage = FileReplaceError::Stage;
    const fs::path target = followLinks(requested);
    fs::path folder = target.parent_path();
    if (folder.empty())
        folder = ".";

    // Temporary files of copies killed while saving here.
    removeLeftovers(folder, ".sw", ".tmp", LeftoverKind::File);

    struct stat old {};
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (exists && S_ISDIR(old.st_mode))
        throw FileReplaceError(Stage::Create, "is a folder");
    if (exists && ::access(target.c_str(), W_OK) != 0)
        throw FileReplaceError(Stage::Create, errorText(errno));

    FileHandle file;
    fs::path temporary;
    for (int attempt = 0; attempt < 100 && !file.valid(); ++attempt) {
        temporary = folder / temporaryName();
        file.reset(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
        if (!file.valid() && errno != EEXIST) {
            if (exists && (errno == EACCES || errno == EPERM) &&
                mode == ReplaceMode::InPlaceAllowed)
                return overwriteInPlace(target, bytes);
            throw FileReplaceError(Stage::Create, errorText(errno));
        }
    }
    if (!file.valid())
        throw FileReplaceError(Stage::Create, "no free temporary name");

    auto discard = [&](Stage stage, int error) {
        file.reset();
        ::unlink(temporary.c_str());
        throw FileReplaceError(stage, errorText(error));
    };
    if (exists) {
        ::fchmod(file.get(), old.st_mode & 07777);
        // Keeps the owner when allowed (as root); an ordinary user owns what it creates anyway.
        [[maybe_unused]] int ignored = ::fchown(file.get(), old.st_uid, old.st_gid);
    }
    if (!writeAll(file.get(), bytes))
        discard(Stage::Write, errno);
    if (::fsync(file.get()) != 0)
        discard(Stage::Write, errno);
    if (!file.close())
        discard(Stage::Write, errno);
    if (::rename(temporary.c_str(), target.c_str()) != 0)
        discard(Stage::Create, errno);

    FileHandle dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.valid())
        ::fsync(dir.get()); // makes the rename itself durable; a failure here loses nothing
}

} // namespace setwright
