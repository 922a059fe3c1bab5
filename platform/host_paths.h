#pragma once
// Where the Windows parts live on this host, and the one translation of a Windows path (as the
// player sees it: "c:\quake2\config.cfg") to a host path, used at every file-system boundary.
//
// SETWRIGHT_HOME (default ${XDG_DATA_HOME:-~/.local/share}/setwright) holds user.reg (the
// registry) and, unless WINEPREFIX is set, dosdevices/ and drive_c/ (Wine's layout).
//
// Text and paths: option texts are Windows-1252 bytes (std::string); host paths are
// std::filesystem::path in the host's encoding (UTF-8). hostPathFromAnsi() and ansiFromHostPath()
// are the one conversion between the two.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace setwright {

struct HostLayout {
    std::filesystem::path home;                      // SETWRIGHT_HOME
    std::optional<std::filesystem::path> winePrefix; // WINEPREFIX, when set and not empty
    std::string programSearchPath;                   // PATH: where a program to start is found
    // Below which an engine keeps its own files: HOME, on Windows the Documents folder; empty
    // when not known.
    std::filesystem::path userHome;
    // Makes the program's own drive c: ready before a path on it is used (never called inside a
    // Wine prefix). The program's actions provide it (actions/program_layout.h); a layout
    // without it takes drive c: as it is.
    std::function<void(const HostLayout&)> prepareOwnDriveC;

    // From the environment (SETWRIGHT_HOME, XDG_DATA_HOME, HOME, WINEPREFIX).
    static HostLayout fromEnvironment();

    std::filesystem::path hiveFile() const { return home / "user.reg"; }
    // $WINEPREFIX/dosdevices, else SETWRIGHT_HOME/dosdevices.
    std::filesystem::path dosDevices() const;
};

// Windows-1252 text as a host path, taken as it is (no separators changed).
std::filesystem::path hostPathFromAnsi(std::string_view ansi);
// A host path as Windows-1252 text; nothing when Windows-1252 cannot spell it.
std::optional<std::string> spelledInAnsi(const std::filesystem::path& path);
// The same for messages: what Windows-1252 cannot spell becomes "?".
std::string ansiFromHostPath(const std::filesystem::path& path);

// The host path of a Windows path (Windows-1252 text):
// - "X:..." resolves through dosdevices/x: (drive letter case ignored); drive c: of our own
//   dosdevices is made ready on every use by the layout's prepareOwnDriveC (never inside a Wine
//   prefix), and a failure there throws AppError;
// - a path starting with "\" lies on the current drive, c:;
// - below the drive, "." is dropped and ".." goes up one folder but never above the drive's root;
//   each component that exists in another letter case is found as Wine finds it, a new one keeps
//   the case it is written in;
// - an absolute host path ("/home/...") stays as it is;
// - every "\" becomes "/" (a host name holding a backslash cannot be reached, as under Wine).
// On Windows this is the identity.
std::filesystem::path hostPath(const HostLayout& layout, std::string_view windowsPath);

// The Windows path (Windows-1252 text) under which the player knows a host file:
// "c:\quake2\config.cfg" for a file below a drive of dosdevices (the drive whose folder holds it
// most closely; a drive that is the host's root names nothing). Nothing for a file on no drive, or
// one that Windows-1252 cannot spell. On Windows the path itself.
std::optional<std::string> windowsPathOf(const HostLayout& layout,
                                         const std::filesystem::path& hostFile);

// Whether a Windows path is a host path as it stands (on Windows): a name typed in UTF-16 is then
// used as typed, never through Windows-1252, and keeps every character.
#ifdef _WIN32
inline constexpr bool kWindowsPathsAreHostPaths = true;
#else
inline constexpr bool kWindowsPathsAreHostPaths = false;
#endif

// The host's desktop folder (XDG_DESKTOP_DIR of ${XDG_CONFIG_HOME:-~/.config}/user-dirs.dirs when
// set, else ~/Desktop) as Windows-1252 text for the registry. A folder whose name Windows-1252
// cannot spell is given as a drive path that leads to it: c:\windows\desktop, a link made in our
// own drive_c, or under a Wine prefix the c:\users\NAME\Desktop that Wine links to it. When
// neither exists, the name with "?" for what cannot be spelled: no folder can have it, so a
// shortcut is refused rather than put in a folder of another name.
// Hosts without a registry only: on Windows the registry itself records the desktop.
std::string hostDesktopFolder(const HostLayout& layout);

} // namespace setwright
