#pragma once
// Where the Windows parts live on this host, and the one translation of a Windows path (as the
// player sees it: "c:\quake2\config.cfg") to a host path, used at every file-system boundary.
//
// SETWRIGHT_HOME (default ${XDG_DATA_HOME:-~/.local/share}/setwright) holds user.reg (the
// registry) and, unless WINEPREFIX is set, dosdevices/ and drive_c/ (Wine's layout).
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace setwright {

struct HostLayout {
    std::filesystem::path home;                      // SETWRIGHT_HOME
    std::optional<std::filesystem::path> winePrefix; // WINEPREFIX, when set and not empty

    // From the environment (SETWRIGHT_HOME, XDG_DATA_HOME, HOME, WINEPREFIX).
    static HostLayout fromEnvironment();

    std::filesystem::path hiveFile() const { return home / "user.reg"; }
    // $WINEPREFIX/dosdevices, else SETWRIGHT_HOME/dosdevices.
    std::filesystem::path dosDevices() const;
};

// The host path of a Windows path (Windows-1252 text; the result is in the host's UTF-8):
// - "X:..." resolves through dosdevices/x: (drive letter case ignored); a missing c: of our own
//   dosdevices is created as a link to SETWRIGHT_HOME/drive_c, and a newly made drive_c receives
//   the program's data files in games/Tobrix/ (never inside a Wine prefix);
// - a path starting with "\" lies on the current drive, c:;
// - an absolute host path ("/home/...") stays as it is;
// - every "\" becomes "/" (a host name holding a backslash cannot be reached, as under Wine).
// On Windows this is the identity.
std::filesystem::path hostPath(const HostLayout& layout, std::string_view windowsPath);
// The same with HostLayout::fromEnvironment().
std::filesystem::path hostPath(std::string_view windowsPath);

// The host's desktop folder as Windows-1252 text: XDG_DESKTOP_DIR of
// ${XDG_CONFIG_HOME:-~/.config}/user-dirs.dirs when set, else ~/Desktop.
std::string hostDesktopFolder();

} // namespace setwright
