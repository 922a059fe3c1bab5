/*
 * Names each shortcut kind's file and fills the shared shortcut writer for the program's own one;
 * the writer swaps the folder in these names for the recorded desktop folder.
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

void writeOwnShortcut(PBShellLink& shellLink, const std::string& installFolder,
                      const std::string& iconFile) {
    shellLink.setWorkingDir(installFolder);
    // No separator is added here, so installFolder must already end in a backslash.
    shellLink.setTarget(installFolder + "Tobrix.exe");
    shellLink.setFileName("c:\\windows\\desktop\\Tobrix.lnk");
    shellLink.setIconFile(iconFile);
    shellLink.write();
}

} // namespace setwright
