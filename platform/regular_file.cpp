/*
 * Reads a whole regular file into memory within a byte limit. Kind and size are checked by path
 * before opening and again on the open descriptor, and the read loop applies the limit once more,
 * because the file may change between these steps. A failed step throws RegularFileError with its
 * Kind.
 */
#include "platform/regular_file.h"

#include "platform/file_handle.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace setwright {

namespace {

using Kind = RegularFileError::Kind;

[[noreturn]] void failWith(Kind kind, int error) {
    throw RegularFileError(kind, std::strerror(error));
}

// A size equal to maxBytes passes.
void checkStatus(const struct stat& status, std::size_t maxBytes) {
    if (!S_ISREG(status.st_mode))
        throw RegularFileError(Kind::NotRegular, "not a regular file");
    if (static_cast<unsigned long long>(status.st_size) > maxBytes)
        throw RegularFileError(Kind::TooLarge,
                               "larger than " + std::to_string(maxBytes) + " bytes");
}

} // namespace

std::string readRegularFile(const std::filesystem::path& path, std::size_t maxBytes) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0)
        failWith(Kind::CannotOpen, errno);
    checkStatus(status, maxBytes); // a device is not even opened
    // Without O_NONBLOCK, opening a FIFO waits for a writer.
    const FileHandle file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (!file.valid() || ::fstat(file.get(), &status) != 0)
        failWith(Kind::CannotOpen, errno);
    // The path may lead to another file by now; this status is that of the file actually opened.
    checkStatus(status, maxBytes);
    std::string bytes;
    char buffer[65536];
    // A file that grows while it is read stops at one byte past the limit.
    while (bytes.size() <= maxBytes) {
        // With maxBytes 10 and 8 bytes held, at most 3 are asked for: an 11th byte ends the loop
        // as too large, while end of file at 10 returns the content.
        const std::size_t want = std::min(sizeof buffer, maxBytes + 1 - bytes.size());
        const ssize_t got = ::read(file.get(), buffer, want);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            failWith(Kind::CannotRead, errno);
        if (got == 0)
            return bytes;
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    throw RegularFileError(Kind::TooLarge, "larger than " + std::to_string(maxBytes) + " bytes");
}

} // namespace setwright
