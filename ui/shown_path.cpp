/*
 * Builds both strings from the same native-separator conversion, so hostDetail learns whether a
 * drive path was found by comparing its text with shownPath's result.
 */
#include "ui/shown_path.h"

#include "platform/host_paths.h"
#include "ui/text_codec.h"

#include <QDir>
#include <filesystem>
#include <optional>

namespace setwright::ui {

std::string shownPath(const HostLayout& layout, const QString& hostPath) {
    // The drive lookup gets the path as UTF-16, before toAnsi can turn characters outside
    // Windows-1252 into '?'.
    const std::filesystem::path path(QDir::toNativeSeparators(hostPath).toStdU16String());
    if (const std::optional<std::string> windows = windowsPathOf(layout, path))
        return *windows;
    return toAnsi(QDir::toNativeSeparators(hostPath));
}

std::string hostDetail(const HostLayout& layout, const QString& hostPath) {
    const std::string native = toAnsi(QDir::toNativeSeparators(hostPath));
    return shownPath(layout, hostPath) == native ? std::string()
                                                 : "\n(on this computer: " + native + ")";
}

} // namespace setwright::ui
