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
#include <optional>
#include <string>
#include <string_view>

namespace setwright {

struct HostLayout {
    std::filesystem::path home;                      // SETWRIGHT_HOME
    std::optional<std::filesystem::path> winePrefix; // WINEPREFIX, when set and not empty
    std::string programSearchPath;                   // PATH: where a program to start is found
    // HOME, else the user's entry in passwd (on Windows the Documents folder): below it an engine
    // keeps its own files.
    std::filesystem::path userHome;
    std::filesystem::path userConfigHome; // XDG_CONFIG_HOME, empty when not set
    // Why the program's start could not make its own drive c: ready (actions/app/program_layout.h);
    // a path on that drive then throws AppError with this text. Nothing when it is ready, or
    // when nobody made it ready (a layout taken as it is).
    std::optional<std::string> ownDriveCFailure;

    // From the environment (SETWRIGHT_HOME, XDG_DATA_HOME, HOME, XDG_CONFIG_HOME, WINEPREFIX,
    // PATH), read here once: nothing below reads the environment again.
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
// - "X:..." resolves through dosdevices/x: (drive letter case ignored); a path on drive c: of
//   our own dosdevices throws AppError with ownDriveCFailure when the start could not make it
//   ready (the drive itself is made by linkOwnDriveC, never here: this only translates and
//   writes nothing);
// - a path starting with "\" lies on the current drive, c:;
// - below the drive, "." is dropped and ".." goes up one folder but never above the drive's root;
//   each component that exists in another letter case is found as Wine finds it, a new one keeps
//   the case it is written in;
// - an absolute host path ("/home/...") stays as it is;
// - every "\" becomes "/" (a host name holding a backslash cannot be reached, as under Wine).
// On Windows this is the identity.
std::filesystem::path hostPath(const HostLayout& layout, std::string_view windowsPath);

// dosdevices/c: of our own layout (no Wine prefix), a link to ../drive_c as Wine makes it;
// drive_c is made empty when nothing has made it yet. Throws AppError when it cannot be made.
// Hosts with dosdevices only: Windows has its own drives.
void linkOwnDriveC(const HostLayout& layout);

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
// set, else ~/Desktop, with the layout's userHome and userConfigHome) as Windows-1252 text for the
// registry. A folder whose name Windows-1252 cannot spell is given as a drive path that leads to
// it: c:\windows\desktop, a link made in our own drive_c, or under a Wine prefix the
// c:\users\NAME\Desktop that Wine links to it. When neither exists, the name with "?" for what
// cannot be spelled: no folder can have it, so a shortcut is refused rather than put in a folder of
// another name. Hosts without a registry only: on Windows the registry itself records the desktop.
std::string hostDesktopFolder(const HostLayout& layout);

} // namespace setwright
