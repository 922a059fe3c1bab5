#pragma once
// A file the player names for a save or an import, as a front end got it: typed on the command
// line, or picked on the host (the save and open dialogs, a drop onto the window). One rule for
// both front ends says where it lies on this host, which names are refused as Windows refuses
// them and how the messages name it.
#include "model/app_error.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace setwright {

struct HostLayout;

struct NamedFile {
    // The name in Windows-1252 ("c:\quake2\config.cfg", "/home/me/q2/config.cfg"): a drive path
    // ("c:\...", or "\..." on c:) is found through the host's drive from this spelling.
    std::string ansi;
    // The same name as the host spells it: the file for any name that is not a drive path, and on
    // Windows for every name (typed in UTF-16, every character kept).
    std::filesystem::path host;
    // As typed on the command line (the locale's encoding): messages give the name as typed.
    // Nothing for a file picked on the host:
    // messages name it as the player knows it, "c:\quake2\config.cfg" for a file on a drive.
    std::optional<std::string> typed = std::nullopt;
};

// Whether a name in Windows-1252 is a drive path: a drive letter ("c:\...") or the current
// drive ("\..."). Any other name is a host file, taken as typed.
bool namesDrivePath(std::string_view ansi);

// Where the file lies on this host.
std::filesystem::path hostFileOf(const HostLayout& layout, const NamedFile& file);

// Why Windows would refuse the name (a device such as CON or aux.cfg, a character such as ? or <),
// or nothing; only a drive path, or a host file that lies on a drive, can be refused.
std::optional<std::string> refusedName(const HostLayout& layout, const NamedFile& file);

// How the messages name the file: name as above; detail, for a file picked on the host that
// lies on a drive, "\n(on this computer: <host path>)" to end a message with, else "".
struct ShownName {
    std::string name;
    std::string detail;
};
ShownName shownNameOf(const HostLayout& layout, const NamedFile& file);

// Runs action (the save or the read of the file) and gives its result; an AppError it throws
// goes on with shown's detail at its end.
template <typename Action> auto withShownDetail(const ShownName& shown, Action&& action) {
    try {
        return action();
    } catch (const AppError& error) {
        if (shown.detail.empty())
            throw;
        throw AppError(error.what() + shown.detail);
    }
}

} // namespace setwright
