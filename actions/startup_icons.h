#pragma once
// "Make startup icon" and the own shortcut of the first start, written through the shortcut writer.
#include "actions/game_launchers.h"
#include "actions/settings_store.h"
#include "actions/shell_link.h"
#include "generators/generators.h"
#include "platform/registry.h"

#include <optional>
#include <string>
#include <vector>

namespace setwright {

// The given file name of each game shortcut ("c:\windows\desktop\Q2startup by Tobrix.lnk", ...).
std::string givenShortcutName(ShortcutKind kind);

// For each plan entry in order: opens a settings store (kept in heldStore), reads "fileico", sets
// working folder gameFolder, the entry's arguments, target gameFolder + "\quake2.exe", the icon
// file and the given file name, and writes; then, given launchers, the launcher beside it. The
// first error ends it; an empty plan opens no store and writes nothing.
void makeStartupIcons(Registry& registry, std::optional<SettingsStore>& heldStore,
                      PBShellLink& shellLink, const std::vector<PlannedShortcut>& plan,
                      const std::string& gameFolder, const GameLaunchers* launchers = nullptr);

// The program's own shortcut "Tobrix.lnk": target installFolder + "Tobrix.exe", working folder
// installFolder, the icon file; the arguments keep what the writer holds.
void writeOwnShortcut(PBShellLink& shellLink, const std::string& installFolder,
                      const std::string& iconFile);

} // namespace setwright
