/*
 * Saves text by handing its bytes to replaceFile under the host path of the given name, and turns
 * a FileReplaceError into the AppError wording the player sees. Other exceptions, such as an
 * AppError from hostPath, pass through unchanged.
 */
#include "platform/output_saving.h"

#include "model/app_error.h"
#include "platform/replace_file.h"

namespace setwright {
namespace {

void saveBytes(const HostLayout& layout, const std::string& path, std::string_view bytes) {
    try {
        // Thrown inside the try, so that an empty name ends in the same "Cannot create file"
        // message.
        if (path.empty())
            throw FileReplaceError(FileReplaceError::Stage::Create, "no file name");
        replaceFile(hostPath(layout, path), bytes);
    } catch (const FileReplaceError& error) {
        if (error.stage() == FileReplaceError::Stage::Write)
            throw AppError("Stream write error");
        throw AppError("Cannot create file " + path);
    }
}

} // namespace

void saveLines(const HostLayout& layout, const std::string& path,
               const std::vector<std::string>& items) {
    std::string content;
    for (const std::string& item : items) {
        content += item;
        content += "\r\n";
    }
    saveBytes(layout, path, content);
}

void saveText(const HostLayout& layout, const std::string& path, std::string_view text) {
    saveBytes(layout, path, text);
}

} // namespace setwright
