#pragma once
// How messages name a file the player picked in a dialog or dropped on the window: as the player
// knows it ("c:\quake2\config.cfg" for a file on a drive), with the host's own path as a detail
// line only where the two differ.
#include <QString>
#include <string>

namespace setwright {
struct HostLayout;
} // namespace setwright

namespace setwright::ui {

// The file as the player knows it: the Windows path for a file on a drive, otherwise the host's
// own path with the host's separators (Windows-1252 text). The drives are those of the layout.
std::string shownPath(const HostLayout& layout, const QString& hostPath);

// For a message about a file on a drive: "\n(on this computer: <host path>)"; "" otherwise.
std::string hostDetail(const HostLayout& layout, const QString& hostPath);

} // namespace setwright::ui
