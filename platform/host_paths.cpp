#include "platform/host_paths.h"

#include "platform/ansi_text.h"
#include "platform/install_data.h"
#include "platform/replace_file.h"

#include <cstdlib>
#include <fstream>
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

fs::path homeFolder() {
    std::string home = environment("HOME");
    if (!home.empty())
        return home;
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found)
        return found->pw_dir;
    return "/";
}

// The program's data files go into the default install folder of a drive_c made here, as an
// installer would put them. Failures are left to show when the files are used.
void installDataInto(const fs::path& driveC) {
    std::error_code ec;
    fs::path folder = driveC / "games" / "Tobrix";
    fs::create_directories(folder, ec);
    for (const InstallDataFile& file : installDataFiles()) {
        try {
            replaceFile(folder / std::string(file.name),
                        std::string_view(reinterpret_cast<const char*>(file.bytes.data()),
                                         file.bytes.size()));
        } catch (const FileReplaceError&) {
        }
    }
}

// dosdevices/c: of our own layout, made on first use as a link to SETWRIGHT_HOME/drive_c.
void ensureOwnDriveC(const HostLayout& layout) {
    std::error_code ec;
    fs::path devices = layout.home / "dosdevices";
    fs::path link = devices / "c:";
    if (fs::exists(fs::symlink_status(link, ec)))
        return;
    fs::create_directories(devices, ec);
    fs::path driveC = layout.home / "drive_c";
    if (fs::create_directory(driveC, ec))
        installDataInto(driveC);
    fs::create_directory_symlink("../drive_c", link, ec); // another copy may have made it
}

bool isDriveLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// A value of user-dirs.dirs: "$HOME/..." or "/...", shell-quoted.
std::string userDirValue(std::string_view quoted, const fs::path& home) {
    std::string value;
    for (std::size_t i = 0; i < quoted.size(); ++i) {
        if (quoted[i] == '\\' && i + 1 < quoted.size())
            value.push_back(quoted[++i]);
        else
            value.push_back(quoted[i]);
    }
    if (value.rfind("$HOME", 0) == 0)
        return home.string() + value.substr(5);
    return value.empty() || value.front() != '/' ? std::string() : value;
}

std::string xdgDesktopFolder(const fs::path& home) {
    std::string config = environment("XDG_CONFIG_HOME");
    fs::path file = (config.empty() ? home / ".config" : fs::path(config)) / "user-dirs.dirs";
    std::ifstream in(file);
    std::string line;
    std::string found;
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

} // namespace

HostLayout HostLayout::fromEnvironment() {
    HostLayout layout;
    std::string home = environment("SETWRIGHT_HOME");
    if (!home.empty()) {
        layout.home = home;
    } else {
        std::string data = environment("XDG_DATA_HOME");
        layout.home =
            (data.empty() ? homeFolder() / ".local" / "share" : fs::path(data)) / "setwright";
    }
    std::string prefix = environment("WINEPREFIX");
    if (!prefix.empty())
        layout.winePrefix = fs::path(prefix);
    return layout;
}

fs::path HostLayout::dosDevices() const {
    return winePrefix ? *winePrefix / "dosdevices" : home / "dosdevices";
}

fs::path hostPath(const HostLayout& layout, std::string_view windowsPath) {
    std::string text = ansiToUtf8(windowsPath);
    for (char& c : text)
        if (c == '\\')
            c = '/';
    char drive = 0;
    std::string_view rest = text;
    if (!windowsPath.empty() && windowsPath.front() == '\\') {
        drive = 'c';
    } else if (windowsPath.size() >= 2 && isDriveLetter(windowsPath[0]) && windowsPath[1] == ':') {
        drive = static_cast<char>(windowsPath[0] | 0x20);
        rest.remove_prefix(2);
    } else {
        return text; // an absolute host path, or one relative to the current folder
    }
    if (drive == 'c' && !layout.winePrefix)
        ensureOwnDriveC(layout);
    while (!rest.empty() && rest.front() == '/')
        rest.remove_prefix(1);
    fs::path device = layout.dosDevices() / (std::string(1, drive) + ":");
    return rest.empty() ? device : device / fs::path(rest);
}

fs::path hostPath(std::string_view windowsPath) {
    return hostPath(HostLayout::fromEnvironment(), windowsPath);
}

std::string hostDesktopFolder() {
    fs::path home = homeFolder();
    std::string folder = xdgDesktopFolder(home);
    if (folder.empty())
        folder = (home / "Desktop").string();
    return utf8ToAnsi(folder).value_or(folder);
}

} // namespace setwright
