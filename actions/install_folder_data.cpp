#include "actions/install_folder_data.h"

#include "actions/install_data.h"
#include "model/app_error.h"
#include "platform/replace_file.h"

#include <string>
#include <system_error>

namespace setwright {

namespace fs = std::filesystem;

void installDataIntoFolder(const HostLayout& layout, std::string_view installFolder) {
    if (installFolder.empty() || (installFolder.back() != '\\' && installFolder.back() != '/'))
        return;
    const fs::path folder = hostPath(layout, installFolder);
    // "games\Tobrix\" has an empty last name; the folder to make is the one before it.
    const fs::path folderToMake = folder.has_filename() ? folder : folder.parent_path();
    for (const InstallDataFile& file : installDataFiles()) {
        const std::string shown = std::string(installFolder) + std::string(file.name);
        const fs::path target = folder / std::string(file.name);
        std::error_code ec;
        if (fs::is_regular_file(target, ec) && fs::file_size(target, ec) > 0 && !ec)
            continue;
        try {
            fs::create_directories(folderToMake, ec);
            if (ec)
                throw FileReplaceError(FileReplaceError::Stage::Create, ec.message());
            replaceFile(target,
                        {reinterpret_cast<const char*>(file.bytes.data()), file.bytes.size()});
        } catch (const FileReplaceError& error) {
            throw AppError("Cannot install the program's data file " + shown + ": " + error.what());
        }
    }
}

} // namespace setwright
