/*
 * Reads a whole disk file into memory under a size limit, checking it first by name, then on the
 * open handle, then once more while the bytes come in. A step that fails throws a RegularFileError
 * whose kind tells the stage. Failed opens and reads carry the number from GetLastError, so no
 * other call may come between the failure and failWith.
 */
#include "platform/file_handle.h"
#include "platform/regular_file.h"

#include <algorithm>
#include <windows.h>

namespace setwright {

namespace {

using Kind = RegularFileError::Kind;

[[noreturn]] void failWith(Kind kind, DWORD error) {
    throw RegularFileError(kind, "system error " + std::to_string(error));
}

[[noreturn]] void notRegular() {
    throw RegularFileError(Kind::NotRegular, "not a regular file");
}

} // namespace

std::string readRegularFile(const std::filesystem::path& path, std::size_t maxBytes) {
    // Device names (COM1, CON, NUL, ...) and folders are refused before they are opened.
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        failWith(Kind::CannotOpen, GetLastError());
    if ((attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) != 0)
        notRegular();
    const FileHandle file(CreateFileW(path.c_str(), GENERIC_READ,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.valid())
        failWith(Kind::CannotOpen, GetLastError());
    BY_HANDLE_FILE_INFORMATION information{};
    // The order matters: the attributes are looked at only once the query has filled them in. A
    // failed query counts as not regular.
    if (GetFileType(file.get()) != FILE_TYPE_DISK ||
        !GetFileInformationByHandle(file.get(), &information) ||
        (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        notRegular();
    const unsigned long long size =
        (static_cast<unsigned long long>(information.nFileSizeHigh) << 32) |
        information.nFileSizeLow;
    const std::string tooLarge = "larger than " + std::to_string(maxBytes) + " bytes";
    if (size > maxBytes)
        throw RegularFileError(Kind::TooLarge, tooLarge);
    std::string bytes;
    char buffer[65536];
    while (bytes.size() <= maxBytes) {
        // Asks for at most one byte beyond the limit. With maxBytes 10 and 10 bytes read, want is
        // 1: a file that grew since the size check delivers an 11th byte, which ends the loop and
        // is refused below.
        const auto want =
            static_cast<DWORD>(std::min<std::size_t>(sizeof buffer, maxBytes + 1 - bytes.size()));
        DWORD got = 0;
        if (!ReadFile(file.get(), buffer, want, &got, nullptr))
            failWith(Kind::CannotRead, GetLastError());
        if (got == 0)
            return bytes;
        bytes.append(buffer, got);
    }
    throw RegularFileError(Kind::TooLarge, tooLarge);
}

} // namespace setwright
