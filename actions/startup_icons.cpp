/*
 * Loads a long-lived shortcut writer with settings and has it write the planned game shortcuts or
 * the program's own. The writer keeps its settings between calls, so they are set before each
 * write().
 */
#include "actions/startup_icons.h"

namespace setwright {

std::string givenShortcutName(ShortcutKind kind) {
    switch (kind) {
    case ShortcutKind::PlainStart:
        return "c:\\windows\\desktop\\Q2startup by Tobrix.lnk";
    case ShortcutKind::DedicatedServer:
        return "c:\\windows\\desktop\\Q2dedicatedstartup by Tobrix.lnk";
    case ShortcutKind::ListenServer:
        return "c:\\windows\\desktop\\Q2listenstartup by Tobrix.lnk";
    }
    return {};
}

void makeStartupIcons(Registry& registry, std::optional<SettingsStore>& heldStore,
                      PBShellLink& shellLink, const std::vector<PlannedShortcut>& plan,
                      const std::string& gameFolder, const GameLaunchers* launchers) {
    for (const PlannedShortcut& entry : plan) {
        shellLink.setWorkingDir(gameFolder);
        shellLink.setArguments(entry.arguments);
        shellLink.setTarget(gameFolder + "\\quake2.exe");
        // emplace destroys the store held so far before opening the new one, so references into
        // the old store end here.
        heldStore.emplace(registry); // the window keeps the store opened last
        shellLink.setIconFile(heldStore->readString(iconValueName, ""));
        shellLink.setFileName(givenShortcutName(entry.kind));
        shellLink.write();
        // Comes after write(), because fileName() is then the resolved desktop path of a shortcut
        // that exists.
        if (launchers != nullptr)
            launchers->writeBeside(shellLink.fileName(), entry, gameFolder);
    }
}

void writeOwnShortcut(PBShellLink& shellLink, const std::string& installFolder,
                      const std::string& iconFile) {
    shellLink.setWorkingDir(installFolder);
    // No separator is added, unlike the game target above, so installFolder must end in a
    // backslash.
    shellLink.setTarget(installFolder + "Tobrix.exe");
    shellLink.setFileName("c:\\windows\\desktop\\Tobrix.lnk");
    shellLink.setIconFile(iconFile);
    shellLink.write();
}

} // namespace setwright
