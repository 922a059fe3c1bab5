#pragma once
// Reading a whole file that the player names: only a regular file is read, and only up to a size,
// so a FIFO, a device such as /dev/zero or COM1, or a folder is refused at once instead of
// blocking the program or filling its memory.
#include <cstddef>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace setwright {

class RegularFileError : public std::runtime_error {
public:
    enum class Kind {
        CannotOpen, // missing, not allowed, ... (what() says why)
        NotRegular, // a FIFO, a device, a folder, ...
        TooLarge,   // more than the bytes allowed
        CannotRead, // opened, but reading failed (what() says why)
    };
    RegularFileError(Kind kind, const std::string& what) : std::runtime_error(what), kind_(kind) {}
    Kind kind() const { return kind_; }

private:
    Kind kind_;
};

// The file's bytes; a symbolic link is followed. The file is checked before it is opened and
// again on the open handle (opened without waiting), so a FIFO put in its place in between is
// refused too. Throws RegularFileError.
std::string readRegularFile(const std::filesystem::path& path, std::size_t maxBytes);

} // namespace setwright
