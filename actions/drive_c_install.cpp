#include "actions/drive_c_install.h"

#include "actions/install_data.h"
#include "model/app_error.h"
#include "platform/leftovers.h"
#include "platform/replace_file.h"

#include <optional>
#include <system_error>

namespace setwright {
namespace {

namespace fs = std::filesystem;

fs::path installFolderIn(const fs::path& driveC) {
    return driveC / "games" / "Tobrix";
}

std::string_view bytesOf(const InstallDataFile& file) {
    return {reinterpret_cast<const char*>(file.bytes.data()), file.bytes.size()};
}

[[noreturn]] void failInstalling(const fs::path& path, const std::string& reason) {
    throw AppError("Cannot install the program's data file " + ansiFromHostPath(path) + ": " +
                   reason);
}

// Writes each data file that is missing or empty, whole (temporary file and rename); a failure
// names the file in shownFolder, where it is meant to be.
void installMissingData(const fs::path& folder, const fs::path& shownFolder) {
    for (const InstallDataFile& file : installDataFiles()) {
        fs::path target = folder / std::string(file.name);
        std::error_code ec;
        if (fs::is_regular_file(target, ec) && fs::file_size(target, ec) > 0 && !ec)
            continue;
        try {
            replaceFile(target, bytesOf(file));
        } catch (const FileReplaceError& error) {
            failInstalling(shownFolder / std::string(file.name), error.what());
        }
    }
}

// Where a failure to make drive c: is shown: the first data file, where it is meant to be (never
// the folder it is built in, which the player never sees).
fs::path firstDataFileIn(const fs::path& driveC) {
    return installFolderIn(driveC) / std::string(installDataFiles().front().name);
}

// A new folder beside drive_c with a fresh name.
fs::path makeBuildingFolder(const fs::path& home, const fs::path& driveC) {
    std::string failure;
    if (std::optional<fs::path> folder = makeTemporaryFolder(home, ".drive_c-", failure))
        return *folder;
    failInstalling(firstDataFileIn(driveC), failure);
}

void buildDriveC(const fs::path& home, const fs::path& driveC) {
    std::error_code ec;
    fs::create_directories(home, ec);
    const fs::path building = makeBuildingFolder(home, driveC);
    try {
        fs::create_directories(installFolderIn(building), ec);
        installMissingData(installFolderIn(building), installFolderIn(driveC));
    } catch (...) {
        fs::remove_all(building, ec);
        throw;
    }
    std::error_code renamed;
    fs::rename(building, driveC, renamed);
    if (renamed) {
        fs::remove_all(building, ec);
        if (renamed != std::errc::file_exists &&
            renamed != std::errc::directory_not_empty) // else another copy was first
            failInstalling(firstDataFileIn(driveC), renamed.message());
    }
}

} // namespace

void ensureOwnDriveC(const HostLayout& layout) {
    const fs::path driveC = layout.home / "drive_c";
    // Folders of copies killed while building drive c:.
    removeLeftovers(layout.home, ".drive_c-", "", LeftoverKind::Folder);
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(driveC, ec)))
        buildDriveC(layout.home, driveC);
    else if (fs::is_directory(installFolderIn(driveC), ec))
        installMissingData(installFolderIn(driveC), installFolderIn(driveC));
}

} // namespace setwright
