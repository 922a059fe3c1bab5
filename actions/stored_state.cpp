#include "actions/stored_state.h"

#include "actions/startup_icons.h"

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

std::optional<std::string> removeProgramKey(Registry& registry,
                                            std::optional<SettingsStore>& heldStore) {
    if (heldStore) {
        heldStore->close();
        heldStore.reset();
    }
    // A key that was not there is gone all the same; asking again afterwards could see one
    // that a running copy has made since.
    if (registry.deleteKeyTree(programKey) != KeyDeletion::Failed)
        return std::nullopt;
    const std::string reason = registry.lastFailure();
    return "The registry key " + std::string(programKey) + " could not be removed" +
           (reason.empty() ? std::string() : ": " + reason);
}

void runPartialUninstall(Registry& registry, std::optional<SettingsStore>& heldStore,
                         PlainMessages& messages) {
    // The window shows the same message whatever became of the key.
    [[maybe_unused]] std::optional<std::string> failure = removeProgramKey(registry, heldStore);
    messages.showPlainMessage(std::string(removedMessage));
}

} // namespace setwright
