/*
 * Puts the built-in data files into a folder, passing over those already there with content. The
 * player's folder text is checked and mapped to a host path first, then handed to the shared
 * writing loop, which reports a failure under the name its caller supplies.
 */
#include "actions/install_folder_data.h"

#include "actions/install_data.h"
#include "model/app_error.h"
#include "platform/replace_file.h"

#include <string>
#include <system_error>

namespace setwright {

namespace fs = std::filesystem;

void installMissingData(const fs::path& folder,
                        const std::function<std::string(std::string_view name)>& shownFile) {
    for (const InstallDataFile& file : installDataFiles()) {
        const fs::path target = folder / std::string(file.name);
        std::error_code ec;
        // On failure file_size returns the largest uintmax_t, which passes the > 0 test, so !ec is
        // what rejects it. A file of 0 bytes is written again.
        if (fs::is_regular_file(target, ec) && fs::file_size(target, ec) > 0 && !ec)
            continue;
        try {
            fs::create_directories(folder, ec);
            // Thrown as FileReplaceError so that the catch below words it like a failed write.
            if (ec)
                throw FileReplaceError(FileReplaceError::Stage::Create, ec.message());
            replaceFile(target,
                        {reinterpret_cast<const char*>(file.bytes.data()), file.bytes.size()});
        } catch (const FileReplaceError& error) {
            throw AppError("Cannot install the program's data file " + shownFile(file.name) + ": " +
                           error.what());
        }
    }
}

void installDataIntoFolder(const HostLayout& layout, std::string_view installFolder) {
    if (installFolder.empty() || (installFolder.back() != '\\' && installFolder.back() != '/'))
        return;
    const fs::path folder = hostPath(layout, installFolder);
    // "games\Tobrix\" has an empty last name; the folder is the one before it.
    installMissingData(folder.has_filename() ? folder : folder.parent_path(),
                       [installFolder](std::string_view name) {
                           return std::string(installFolder) + std::string(name);
                       });
}

} // namespace setwright
