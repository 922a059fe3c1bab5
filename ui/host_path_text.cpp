/*
 * Converts paths between host and dialog form, encoding the chosen one and decoding it again so
 * that any lossy spelling throws AppError.
 */
#include "ui/host_path_text.h"

#include "model/app_error.h"
#include "ui/text_codec.h"

namespace setwright::ui {

QString hostPathText(const std::filesystem::path& path) {
    return QString::fromStdString(path.string());
}

std::string savePathArgument(const QString& chosenPath) {
    std::string ansi = toAnsi(chosenPath);
    if (fromAnsi(ansi) != chosenPath)
        throw AppError("Cannot create file " + ansi);
    return ansi;
}

} // namespace setwright::ui
