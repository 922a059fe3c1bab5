// Replacing a file on Windows: a temporary file in the same folder, flushed, given what the old
// file carries (attributes, creation time, access list) and moved over the old name by one rename,
// MoveFileExW written through to disk. ReplaceFileW is not used: it may move the old file aside
// before the new one takes its place (Wine does), and a kill between the two leaves neither.
#include "platform/file_handle.h"
#include "platform/leftovers.h"
#include "platform/replace_file.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>
#include <windows.h>

namespace setwright {
namespace {

namespace fs = std::filesystem;

// What a replaced file keeps of its attributes (read-only files are refused before).
constexpr DWORD kKeptAttributes = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                                  FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

std::string errorText(DWORD error) {
    return "Windows error " + std::to_string(error);
}

// ".sw" and eight random letters and ".tmp": 15 characters whatever the target's name, so that a
// target as long as the folder allows can still be replaced.
std::wstring temporaryName() {
    const std::string letters = randomLetters(kTemporaryLetters);
    return L".sw" + std::wstring(letters.begin(), letters.end()) + L".tmp";
}

// What the new file takes over from the one it replaces, as ReplaceFileW would have carried over.
// Best effort, like ReplaceFileW: a file system without access lists still gets the file.
struct KeptFromOld {
    DWORD attributes = 0;
    FILETIME created{};
    std::vector<BYTE> accessList; // a self-relative security descriptor with the DACL only

    static KeptFromOld read(const fs::path& target, const WIN32_FILE_ATTRIBUTE_DATA& data) {
        KeptFromOld kept;
        kept.attributes = data.dwFileAttributes & kKeptAttributes;
        kept.created = data.ftCreationTime;
        DWORD size = 0;
        GetFileSecurityW(target.c_str(), DACL_SECURITY_INFORMATION, nullptr, 0, &size);
        if (size > 0) {
            kept.accessList.resize(size);
            if (!GetFileSecurityW(target.c_str(), DACL_SECURITY_INFORMATION, kept.accessList.data(),
                                  size, &size))
                kept.accessList.clear();
        }
        return kept;
    }

    // Through the handle still open for writing.
    void applyToOpen(HANDLE open) const { SetFileTime(open, &created, nullptr, nullptr); }
    // By name, once the handle (which shares nothing) is closed.
    void applyToClosed(const fs::path& file) const {
        if (!accessList.empty())
            SetFileSecurityW(file.c_str(), DACL_SECURITY_INFORMATION,
                             const_cast<BYTE*>(accessList.data()));
        SetFileAttributesW(file.c_str(), attributes);
    }
};

bool writeAll(HANDLE file, std::string_view bytes) {
    while (!bytes.empty()) {
        const DWORD chunk =
            bytes.size() > 0x40000000u ? 0x40000000u : static_cast<DWORD>(bytes.size());
        DWORD written = 0;
        if (!WriteFile(file, bytes.data(), chunk, &written, nullptr) || written == 0)
            return false;
        bytes.remove_prefix(written);
    }
    return true;
}

// Moves the end of the open file to size (farther out, the room is taken on the disk).
bool setFileEnd(HANDLE file, std::uint64_t size) {
    LARGE_INTEGER position{};
    position.QuadPart = static_cast<LONGLONG>(size);
    return SetFilePointerEx(file, position, nullptr, FILE_BEGIN) && SetEndOfFile(file);
}

// A folder that may not be written can still hold a file that may: that file is then rewritten
// where it is, without the protection of the replacement. So the room the new bytes need is taken
// first: a full disk then stops the save with the old bytes untouched. The new bytes then go over
// the old ones from the start and the rest of the old is cut off last, so the file is never empty
// on the way (a caller that must keep the old bytes writes them to a backup first).
void overwriteInPlace(const fs::path& target, std::string_view bytes) {
    using Stage = FileReplaceError::Stage;
    FileHandle file(CreateFileW(target.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.valid())
        throw FileReplaceError(Stage::Create, errorText(GetLastError()));
    LARGE_INTEGER oldSize{};
    if (!GetFileSizeEx(file.get(), &oldSize))
        throw FileReplaceError(Stage::Create, errorText(GetLastError()));
    const std::uint64_t newSize = bytes.size();
    if (newSize > static_cast<std::uint64_t>(oldSize.QuadPart) &&
        !setFileEnd(file.get(), newSize)) {
        const DWORD error = GetLastError();
        // What was added for the new bytes goes again; the old ones were not touched.
        setFileEnd(file.get(), static_cast<std::uint64_t>(oldSize.QuadPart));
        throw FileReplaceError(Stage::Write, errorText(error));
    }
    if (!SetFilePointerEx(file.get(), LARGE_INTEGER{}, nullptr, FILE_BEGIN) ||
        !writeAll(file.get(), bytes) || !setFileEnd(file.get(), newSize) ||
        !FlushFileBuffers(file.get()) || !file.close())
        throw FileReplaceError(Stage::Write, errorText(GetLastError()));
}

} // namespace

void replaceFile(const fs::path& target, std::string_view bytes, ReplaceMode mode) {
    using Stage = FileReplaceError::Stage;
    fs::path folder = target.parent_path();
    if (folder.empty())
        folder = ".";

    // Temporary files of copies killed while saving here.
    removeLeftovers(folder, ".sw", ".tmp", LeftoverKind::File);

    WIN32_FILE_ATTRIBUTE_DATA data{};
    const bool exists = GetFileAttributesExW(target.c_str(), GetFileExInfoStandard, &data) != 0;
    const DWORD attributes = exists ? data.dwFileAttributes : 0;
    if (exists && (attributes & FILE_ATTRIBUTE_DIRECTORY))
        throw FileReplaceError(Stage::Create, "is a folder");
    // Windows refuses to replace a read-only file; Wine would not, so the check is made here.
    if (exists && (attributes & FILE_ATTRIBUTE_READONLY))
        throw FileReplaceError(Stage::Create, errorText(ERROR_ACCESS_DENIED));
    // Nor does Wine refuse to rename over a file that another program holds open without sharing
    // its deletion, as Windows does: a save must not pull a file from under such a program.
    if (exists) {
        FileHandle held(CreateFileW(target.c_str(), DELETE,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!held.valid() && GetLastError() == ERROR_SHARING_VIOLATION)
            throw FileReplaceError(Stage::Create, errorText(ERROR_SHARING_VIOLATION));
    }

    FileHandle file;
    fs::path temporary;
    for (int attempt = 0; attempt < 100 && !file.valid(); ++attempt) {
        temporary = folder / temporaryName();
        file.reset(CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                               FILE_ATTRIBUTE_NORMAL, nullptr));
        const DWORD error = file.valid() ? ERROR_SUCCESS : GetLastError();
        if (!file.valid() && error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS) {
            if (exists && error == ERROR_ACCESS_DENIED && mode == ReplaceMode::InPlaceAllowed)
                return overwriteInPlace(target, bytes);
            throw FileReplaceError(Stage::Create, errorText(error));
        }
    }
    if (!file.valid())
        throw FileReplaceError(Stage::Create, "no free temporary name");

    auto discard = [&](Stage stage, DWORD error) {
        file.close();
        DeleteFileW(temporary.c_str());
        throw FileReplaceError(stage, errorText(error));
    };
    if (!writeAll(file.get(), bytes) || !FlushFileBuffers(file.get()))
        discard(Stage::Write, GetLastError());
    const std::optional<KeptFromOld> kept =
        exists ? std::optional(KeptFromOld::read(target, data)) : std::nullopt;
    if (kept)
        kept->applyToOpen(file.get());
    if (!file.close())
        discard(Stage::Write, GetLastError());
    if (kept)
        kept->applyToClosed(temporary);

    // One rename: at every moment the name holds the old file or the new one.
    if (MoveFileExW(temporary.c_str(), target.c_str(),
                    MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return;
    // A file that a reader holds open (sharing its deletion) cannot be renamed over; only then
    // does ReplaceFileW take its place, which moves the old file aside first and so is not safe
    // against a kill at that moment.
    const DWORD error = GetLastError();
    if (!exists || error != ERROR_ACCESS_DENIED ||
        !ReplaceFileW(target.c_str(), temporary.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS,
                      nullptr, nullptr))
        discard(Stage::Create, error);
}

} // namespace setwright
