/*
 * Builds a HostLayout from the environment and uses it to translate paths between Windows and host
 * spelling. Going in, hostPath splits a drive path into components and walks them down from
 * dosdevices, matching letter case folder by folder. Going out, windowsPathOf resolves links and
 * looks for the drive folder that holds the file. The desktop lookup builds on both layers: it
 * reads user-dirs.dirs and, for a name that Windows-1252 cannot spell, looks for or makes a link
 * that has a spellable path. hostPath creates nothing, so linkOwnDriveC has to run before anything
 * is written below our own c:.
 */
#include "platform/host_paths.h"

#include "model/app_error.h"
#include "model/ascii_text.h"
#include "platform/ansi_text.h"
#include "platform/windows_names.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace setwright {
namespace {

namespace fs = std::filesystem;

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::string() : std::string(value);
}

// An empty HOME counts as unset. The passwd entry is the next choice, and "/" the last, so the
// result is never empty.
fs::path homeFolderFromEnvironment() {
    std::string home = environment("HOME");
    if (!home.empty())
        return home;
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    // A return of 0 with found still null means that the user has no entry, so both are tested.
    // pw_dir points into buffer and is copied into the returned path before buffer goes away.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found)
        return found->pw_dir;
    return "/";
}

// The components below a drive's root, as Windows reads them: "\" and "/" separate, empty parts
// and "." are dropped, ".." takes one back but never above the root, and a name loses the blanks
// and full stops at its end (a save to "config.cfg." is one to "config.cfg").
std::vector<std::string_view> driveComponents(std::string_view rest) {
    std::vector<std::string_view> parts;
    while (!rest.empty()) {
        std::size_t cut = rest.find_first_of("\\/");
        std::string_view part = rest.substr(0, cut);
        // The two dot names are kept from trimming: ".." would lose both stops and vanish instead
        // of going up a folder.
        if (part != "." && part != "..")
            part = withoutTrailingDotsAndBlanks(part);
        if (part == "..") {
            // With nothing left to take back, ".." is ignored: "\games\..\..\quake2" gives just
            // "quake2".
            if (!parts.empty())
                parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        if (cut == std::string_view::npos)
            break;
        rest.remove_prefix(cut + 1);
    }
    return parts;
}

// The entry of folder whose name equals name but for letter case (the first in name order when
// several do), as Wine looks a file up; nothing when there is none.
std::optional<fs::path> entryIgnoringCase(const fs::path& folder, std::string_view name) {
    std::optional<fs::path> found;
    std::error_code ec;
    // A folder that is missing or cannot be read ends the loop through ec and counts as no match.
    // Directory order is arbitrary, so the smallest name is kept to give the same answer each
    // time.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        fs::path entry = it->path().filename();
        std::optional<std::string> spelled = spelledInAnsi(entry);
        if (spelled && sameAnsiNoCase(*spelled, name) && (!found || entry < *found))
            found = entry;
    }
    return found;
}

// A value of user-dirs.dirs: "$HOME/..." or "/...", shell-quoted.
fs::path userDirValue(std::string_view quoted, const fs::path& home) {
    std::string value;
    for (std::size_t i = 0; i < quoted.size(); ++i) {
        if (quoted[i] == '\\' && i + 1 < quoted.size())
            value.push_back(quoted[++i]);
        else
            value.push_back(quoted[i]);
    }
    // The 5 is the length of "$HOME": "$HOME/Desktop" becomes the home folder followed by
    // "/Desktop". A value that is neither this nor absolute gives an empty path, which
    // hostDesktopFolder takes as not set.
    if (value.rfind("$HOME", 0) == 0)
        return home.string() + value.substr(5);
    return value.empty() || value.front() != '/' ? fs::path() : fs::path(value);
}

// Reads the file line by line without a shell. A missing file yields no lines and so an empty
// path; when the key occurs more than once, the last line with a closing quote wins, as it would
// if a shell read the assignments.
fs::path xdgDesktopFolder(const fs::path& home, const fs::path& config) {
    fs::path file = (config.empty() ? home / ".config" : config) / "user-dirs.dirs";
    std::ifstream in(file);
    std::string line;
    fs::path found;
    while (std::getline(in, line)) {
        std::string_view text = line;
        while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
            text.remove_prefix(1);
        constexpr std::string_view key = "XDG_DESKTOP_DIR=\"";
        if (text.substr(0, key.size()) != key)
            continue;
        text.remove_prefix(key.size());
        std::size_t close = text.rfind('"');
        if (close != std::string_view::npos)
            found = userDirValue(text.substr(0, close), home);
    }
    return found;
}

// Compares what the paths lead to, following links, so a link and its target are the same. A path
// that does not exist gives false.
bool sameFolder(const fs::path& a, const fs::path& b) {
    std::error_code ec;
    return fs::equivalent(a, b, ec) && !ec;
}

// c:\windows\desktop of our own drive_c as a link to the desktop; false when something else is
// in its place or it cannot be made.
bool linkOwnDesktop(const HostLayout& layout, const fs::path& desktop) {
    std::error_code ec;
    linkOwnDriveC(layout); // the folders below go onto drive c:, never in the link's place
    const fs::path link = hostPath(layout, "c:\\windows\\desktop");
    fs::create_directories(desktop, ec); // the link must lead to a folder
    // symlink_status looks at the link itself, so even a dangling link counts as present and is
    // left alone.
    if (!fs::exists(fs::symlink_status(link, ec))) {
        fs::create_directories(link.parent_path(), ec);
        fs::create_directory_symlink(desktop, link, ec);
    }
    // Errors of the steps above are not checked one by one; this test decides, and it also accepts
    // a link made by an earlier run.
    return sameFolder(link, desktop);
}

// Wine's own c:\users\NAME\Desktop link to the desktop in the prefix, if there is one.
std::optional<std::string> wineDesktop(const fs::path& prefix, const fs::path& desktop) {
    std::error_code ec;
    // Tries each user folder until one has a Desktop that leads to the wanted folder. User names
    // that Windows-1252 cannot spell are passed over, since the result must be spellable.
    for (fs::directory_iterator it(prefix / "drive_c" / "users", ec), end; !ec && it != end;
         it.increment(ec)) {
        std::optional<std::string> name = spelledInAnsi(it->path().filename());
        if (name && sameFolder(it->path() / "Desktop", desktop))
            return "c:\\users\\" + *name + "\\Desktop";
    }
    return std::nullopt;
}

} // namespace

// Variables that are set but empty are treated as unset. userHome is filled first because the
// default data folder is built from it.
HostLayout HostLayout::fromEnvironment() {
    HostLayout layout;
    layout.userHome = homeFolderFromEnvironment();
    std::string home = environment("SETWRIGHT_HOME");
    if (!home.empty()) {
        layout.home = home;
    } else {
        std::string data = environment("XDG_DATA_HOME");
        layout.home =
            (data.empty() ? layout.userHome / ".local" / "share" : fs::path(data)) / "setwright";
    }
    layout.userConfigHome = environment("XDG_CONFIG_HOME");
    std::string prefix = environment("WINEPREFIX");
    if (!prefix.empty())
        layout.winePrefix = fs::path(prefix);
    layout.programSearchPath = environment("PATH");
    return layout;
}

void linkOwnDriveC(const HostLayout& layout) {
    const fs::path devices = layout.home / "dosdevices";
    const fs::path link = devices / "c:";
    std::error_code ec;
    // Any entry of that name ends the work, a dangling link included, so repeated calls change
    // nothing.
    if (fs::exists(fs::symlink_status(link, ec)))
        return;
    fs::create_directories(layout.home / "drive_c", ec);
    fs::create_directories(devices, ec);
    // The target is relative to dosdevices, so the link still holds when the whole home folder is
    // moved. ec is overwritten by each call, so the test below sees this one's result.
    fs::create_directory_symlink("../drive_c", link, ec);
    if (ec && !fs::exists(fs::symlink_status(link))) // another copy may have made it
        throw AppError("Cannot create drive c: " + ansiFromHostPath(link) + ": " + ec.message());
}

fs::path HostLayout::dosDevices() const {
    return winePrefix ? *winePrefix / "dosdevices" : home / "dosdevices";
}

fs::path hostPathFromAnsi(std::string_view ansi) {
    return fs::path(ansiToUtf8(ansi));
}

std::optional<std::string> spelledInAnsi(const fs::path& path) {
    return utf8ToAnsi(path.native());
}

std::string ansiFromHostPath(const fs::path& path) {
    return encodedToAnsi(path.native(), "UTF-8");
}

fs::path hostPath(const HostLayout& layout, std::string_view windowsPath) {
    char drive = 0;
    std::string_view rest = windowsPath;
    if (startsWithDrive(windowsPath)) {
        drive = asciiLower(windowsPath[0]);
        rest.remove_prefix(2);
    } else if (windowsPath.starts_with('\\')) {
        drive = 'c';
    } else {
        // An absolute host path, or one relative to the current folder.
        std::string text = ansiToUtf8(windowsPath);
        std::replace(text.begin(), text.end(), '\\', '/');
        return text;
    }
    // Only our own c: is refused; other drives, and every drive under a Wine prefix, go on.
    if (drive == 'c' && !layout.winePrefix && layout.ownDriveCFailure)
        throw AppError(*layout.ownDriveCFailure);

    fs::path path = layout.dosDevices() / (std::string(1, drive) + ":");
    std::vector<std::string_view> parts = driveComponents(rest);
    bool existing = true; // below a missing component nothing else exists either
    for (std::string_view part : parts) {
        fs::path name = hostPathFromAnsi(part);
        std::error_code ec;
        // The exact spelling is tried first and wins over a match in another case; the folder is
        // scanned only when it is missing. Once a component has no match, the rest are appended as
        // written without further lookups.
        if (existing && !fs::exists(fs::symlink_status(path / name, ec))) {
            std::optional<fs::path> other = entryIgnoringCase(path, part);
            existing = other.has_value();
            if (other)
                name = *other;
        }
        path /= name;
    }
    if (!parts.empty() && (rest.ends_with('\\') || rest.ends_with('/')))
        path += "/"; // a folder written with its final separator keeps it
    return path;
}

// Each way is tried only when the one before it gave no spellable name, so the link is made only
// when it is needed.
std::string hostDesktopFolder(const HostLayout& layout) {
    fs::path desktop = xdgDesktopFolder(layout.userHome, layout.userConfigHome);
    if (desktop.empty())
        desktop = layout.userHome / "Desktop";
    if (std::optional<std::string> spelled = spelledInAnsi(desktop))
        return *spelled;
    if (!layout.winePrefix) {
        if (linkOwnDesktop(layout, desktop))
            return "c:\\windows\\desktop";
    } else if (std::optional<std::string> wine = wineDesktop(*layout.winePrefix, desktop)) {
        return *wine;
    }
    return ansiFromHostPath(desktop);
}

} // namespace setwright

namespace setwright {

std::optional<std::string> windowsPathOf(const HostLayout& layout,
                                         const std::filesystem::path& hostFile) {
    std::error_code error;
    // Links are resolved here and for each drive root below, so both sides are real locations and
    // can be compared by name. The file itself need not exist yet.
    const fs::path file = fs::weakly_canonical(fs::absolute(hostFile, error), error);
    if (error)
        return std::nullopt;
    std::optional<std::string> best;
    std::size_t bestDepth = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(
             layout.dosDevices(), fs::directory_options::skip_permission_denied, error)) {
        const std::string name = entry.path().filename().string();
        // Only a letter and a colon name a drive; longer entries such as "com1" or "c::" are
        // skipped.
        if (name.size() != 2 || name[1] != ':' ||
            !std::isalpha(static_cast<unsigned char>(name[0])))
            continue;
        std::error_code rootError;
        const fs::path root = fs::weakly_canonical(entry.path(), rootError);
        if (rootError || root == root.root_path())
            continue;
        const fs::path below = file.lexically_relative(root);
        // A file outside the root gives a path that starts with "..", as "/home/u/x" does relative
        // to "/home/u/drive_c".
        if (below.empty() || *below.begin() == "..")
            continue;
        const std::size_t depth = static_cast<std::size_t>(std::distance(root.begin(), root.end()));
        // Depth counts path components: with c: at /home/u/w/drive_c (5) and d: at /home/u (3), a
        // file below drive_c is named through c:, whichever entry comes first.
        if (best && depth <= bestDepth)
            continue;
        const std::optional<std::string> spelled = spelledInAnsi(below);
        if (!spelled)
            continue;
        std::string shown =
            std::string(1, static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])))) +
            ":\\";
        // "." means that the file is the drive's root itself, which stays "c:\".
        if (*spelled != ".")
            shown += *spelled;
        std::replace(shown.begin(), shown.end(), '/', '\\');
        best = shown;
        bestDepth = depth;
    }
    return best;
}

} // namespace setwright
