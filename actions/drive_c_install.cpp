#include "actions/drive_c_install.h"

#include "actions/install_data.h"
#include "actions/install_folder_data.h"
#include "model/app_error.h"
#include "platform/leftovers.h"

#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace setwright {
namespace {

namespace fs = std::filesystem;

fs::path installFolderIn(const fs::path& driveC) {
    return driveC / "games" / "Tobrix";
}

[[noreturn]] void failInstalling(const fs::path& path, const std::string& reason) {
    throw AppError("Cannot install the program's data file " + ansiFromHostPath(path) + ": " +
                   reason);
}

// The data files missing from folder, or empty there, written; a failure names the file in
// shownFolder, where it is meant to be.
void installMissingDataIn(const fs::path& folder, const fs::path& shownFolder) {
    installMissingData(folder, [&shownFolder](std::string_view name) {
        return ansiFromHostPath(shownFolder / std::string(name));
    });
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
        installMissingDataIn(installFolderIn(building), installFolderIn(driveC));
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
        installMissingDataIn(installFolderIn(driveC), installFolderIn(driveC));
}

} // namespace setwright
