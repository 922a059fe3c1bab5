/*
 * Drives start-up and partial uninstall over one settings store, which the caller holds between
 * the two. A missing section marks a first start: the folder is asked for, the clip and icon paths
 * are stored and the shortcut is written. Either way start-up ends by playing the stored clip.
 */
#include "platform/stored_state.h"

#include "platform/startup_icons.h"

namespace setwright {

void runStartUp(Registry& registry, std::optional<SettingsStore>& heldStore, PBShellLink& shellLink,
                InstallFolderPrompt& prompt, AnimationPlayer& player, std::string& installFolder) {
    heldStore.emplace(registry);
    if (!heldStore->sectionExists()) {
        installFolder = prompt.askInstallFolder();
        player.setClipPath(installFolder + "Q2SKULL.avi");
        player.play();
        heldStore->writeString(clipValueName, player.clipPath());
        heldStore->writeString(iconValueName, installFolder + "q2ico.ico");
        heldStore.emplace(registry); // read back through a newly opened store
        writeOwnShortcut(shellLink, installFolder, heldStore->readString(iconValueName, ""));
    }
    player.setClipPath(heldStore->readString(clipValueName, ""));
    player.play();
}

void runPartialUninstall(Registry& registry, std::optional<SettingsStore>& heldStore,
                         PlainMessages& messages) {
    // The store is closed and dropped before its key is deleted. Without a held store, the
    // deletion and the message still follow.
    if (heldStore) {
        heldStore->close();
        heldStore.reset();
    }
    // Whether there was a key to delete makes no difference to the player.
    [[maybe_unused]] bool deleted = registry.deleteKeyTree(programKey);
    messages.showPlainMessage(std::string(removedMessage));
}

} // namespace setwright
