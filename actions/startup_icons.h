#pragma once
// The shortcuts' given names, and the own shortcut of the first start, written through the
// shortcut writer ("Make startup icon" itself: actions/startup_shortcuts.h).
#include "actions/shell_link.h"
#include "generators/generators.h"

#include <string>

namespace setwright {

// The given file name of each game shortcut ("c:\windows\desktop\Q2startup by Tobrix.lnk", ...).
std::string givenShortcutName(ShortcutKind kind);

// The program's own shortcut "Tobrix.lnk": target installFolder + "Tobrix.exe", working folder
// installFolder, the icon file; the arguments keep what the writer holds.
void writeOwnShortcut(PBShellLink& shellLink, const std::string& installFolder,
                      const std::string& iconFile);

} // namespace setwright
