#include "actions/output_saving.h"

#include "model/app_error.h"
#include "platform/replace_file.h"
#include "platform/windows_names.h"

namespace setwright {

std::string listFileText(const std::vector<std::string>& items) {
    std::string content;
    for (const std::string& item : items) {
        content += item;
        content += "\r\n";
    }
    return content;
}

void saveTextToHostFile(const std::filesystem::path& file, std::string_view shownName,
                        std::string_view text) {
    try {
        if (file.empty())
            throw FileReplaceError(FileReplaceError::Stage::Create, "no file name");
        replaceFile(file, text);
    } catch (const FileReplaceError& error) {
        if (error.stage() == FileReplaceError::Stage::Write)
            throw AppError("Stream write error");
        throw AppError("Cannot create file " + std::string(shownName));
    }
}

void saveLines(const HostLayout& layout, const std::string& path,
               const std::vector<std::string>& items) {
    saveText(layout, path, listFileText(items));
}

void saveText(const HostLayout& layout, const std::string& path, std::string_view text) {
    if (std::optional<std::string> problem = refusedWindowsPath(path))
        throw AppError("Cannot create file " + path + ": " + *problem);
    saveTextToHostFile(path.empty() ? std::filesystem::path() : hostPath(layout, path), path, text);
}

} // namespace setwright
