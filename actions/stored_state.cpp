#include "actions/stored_state.h"

namespace setwright {
namespace {

// The program's own shortcut "Tobrix.lnk": target installFolder + "Tobrix.exe", working folder
// installFolder, the icon file; the arguments keep what the writer holds.
void writeOwnShortcut(PBShellLink& shellLink, const std::string& installFolder,
                      const std::string& iconFile) {
    shellLink.setWorkingDir(installFolder);
    shellLink.setTarget(installFolder + "Tobrix.exe");
    shellLink.setFileName("c:\\windows\\desktop\\Tobrix.lnk");
    shellLink.setIconFile(iconFile);
    shellLink.write();
}

} // namespace

SettingsStore& StoredState::openStore() {
    return heldStore_.emplace(*registry_);
}

void StoredState::startUp(PBShellLink& shellLink, InstallFolderPrompt& prompt,
                          AnimationPlayer& player) {
    SettingsStore* store = &openStore();
    if (!store->sectionExists()) {
        installFolder_ = prompt.askInstallFolder();
        player.setClipPath(installFolder_ + "Q2SKULL.avi");
        player.play();
        store->writeString(clipValueName, player.clipPath());
        store->writeString(iconValueName, installFolder_ + "q2ico.ico");
        store = &openStore(); // read back through a newly opened store
        writeOwnShortcut(shellLink, installFolder_, store->readString(iconValueName, ""));
    }
    player.setClipPath(store->readString(clipValueName, ""));
    player.play();
}

std::optional<std::string> StoredState::removeProgramKey() {
    if (heldStore_) {
        heldStore_->close();
        heldStore_.reset();
    }
    // A key that was not there is gone all the same; asking again afterwards could see one
    // that a running copy has made since.
    if (registry_->deleteKeyTree(programKey) != KeyDeletion::Failed)
        return std::nullopt;
    const std::string reason = registry_->lastFailure();
    return "The registry key " + std::string(programKey) + " could not be removed" +
           (reason.empty() ? std::string() : ": " + reason);
}

void StoredState::partialUninstall(PlainMessages& messages) {
    // The window shows the same message whatever became of the key.
    [[maybe_unused]] std::optional<std::string> failure = removeProgramKey();
    messages.showPlainMessage(std::string(removedMessage));
}

std::optional<SettingsStore> StoredState::storeForReading() const {
    if (heldStore_)
        return heldStore_;
    // Looking does not make the key again: a store is opened only on a key that is there.
    if (registry_->keyExists(programKey))
        return SettingsStore(*registry_);
    return std::nullopt;
}

bool StoredState::storedGameSpelling() const {
    const std::optional<SettingsStore> store = storeForReading();
    return store && store->gameSpelling();
}

std::string StoredState::storedGameProgram() const {
    const std::optional<SettingsStore> store = storeForReading();
    return store ? store->gameProgram() : std::string();
}

std::optional<GameEngine> StoredState::storedGameEngine() const {
    const std::optional<SettingsStore> store = storeForReading();
    return store ? store->gameEngine() : std::nullopt;
}

void StoredState::storeGameSpelling(bool on) {
    openStore().setGameSpelling(on);
}

void StoredState::storeGameProgram(std::string_view program) {
    openStore().setGameProgram(program);
}

void StoredState::storeGameEngine(GameEngine engine) {
    openStore().setGameEngine(engine);
}

} // namespace setwright
