#include "actions/named_file.h"

#include "model/ascii_text.h"
#include "platform/host_paths.h"
#include "platform/windows_names.h"

#include <string_view>

namespace setwright {
namespace {

// A typed drive path that goes through the host's drive: off Windows, where the drives are ours.
bool typedOnOurDrive(const NamedFile& file) {
    return file.typed && namesDrivePath(file.ansi) && !kWindowsPathsAreHostPaths;
}

} // namespace

bool namesDrivePath(std::string_view ansi) {
    return startsWithDrive(ansi) || ansi.starts_with('\\');
}

std::filesystem::path hostFileOf(const HostLayout& layout, const NamedFile& file) {
    return typedOnOurDrive(file) ? hostPath(layout, file.ansi) : file.host;
}

std::optional<std::string> refusedName(const HostLayout& layout, const NamedFile& file) {
    if (!file.typed)
        return refusedWindowsPath(shownNameOf(layout, file).name);
    if (!namesDrivePath(file.ansi))
        return std::nullopt;
    // On Windows the name is checked as typed, every character of it kept.
    return refusedWindowsPath(kWindowsPathsAreHostPaths ? *file.typed : file.ansi);
}

ShownName shownNameOf(const HostLayout& layout, const NamedFile& file) {
    if (file.typed)
        return {*file.typed, {}};
    std::filesystem::path host = file.host;
    host.make_preferred();
    if (std::optional<std::string> windows = windowsPathOf(layout, host))
        return {*windows,
                *windows == file.ansi ? std::string() : "\n(on this computer: " + file.ansi + ")"};
    return {file.ansi, {}};
}

} // namespace setwright
