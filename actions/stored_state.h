#pragma once
// What the program remembers between runs and holds during one: the settings store opened last
// and the install folder asked for at the first start, with the main window's start-up (first
// start included), "Partial Uninstall" and the stored choices ("Game spelling", the engine, the
// game program). One object per run, made by the program's start beside its services; the window
// and the command line read and change the stored state only through it. Errors are AppErrors that
// end the call where they happen (the caller shows them).
#include "actions/app/window_ports.h"
#include "actions/settings_store.h"
#include "actions/shell_link.h"
#include "platform/registry.h"

#include <optional>
#include <string>
#include <string_view>

namespace setwright {

inline constexpr std::string_view defaultInstallFolder = "c:\\games\\Tobrix\\";
inline constexpr std::string_view removedMessage = "Registry values are removed";

class StoredState {
public:
    explicit StoredState(Registry& registry) : registry_(&registry) {}
    StoredState(const StoredState&) = delete;
    StoredState& operator=(const StoredState&) = delete;

    // A newly opened settings store (creating the program key when missing), kept as the store
    // opened last.
    SettingsStore& openStore();
    // The store opened last; null before the first and after Partial Uninstall.
    SettingsStore* heldStore() { return heldStore_ ? &*heldStore_ : nullptr; }
    // The install folder typed or accepted at this run's first start; "" without one.
    const std::string& installFolder() const { return installFolder_; }

    // Start-up: opens the settings store; when the settings section is missing, asks for the
    // install folder, starts the clip installFolder + "Q2SKULL.avi", writes "filename" and
    // "fileico" (installFolder + "q2ico.ico") and the own shortcut; then sets the stored clip
    // path and plays it.
    void startUp(PBShellLink& shellLink, InstallFolderPrompt& prompt, AnimationPlayer& player);

    // Partial uninstall: removeProgramKey(), its outcome not examined, and "Registry values are
    // removed" shown.
    void partialUninstall(PlainMessages& messages);
    // The removal itself: closes and drops the held store and deletes the key "tobrix" with
    // everything below it. Nothing when the key is gone (deleted now or missing before); else
    // why it stays.
    std::optional<std::string> removeProgramKey();

    // The stored choices as they are now, read without making the program key again: through
    // the held store when there is one, else through a new one when the key is there, else the
    // defaults (off, no program). Other value types throw as SettingsStore's reads do.
    bool storedGameSpelling() const;
    std::string storedGameProgram() const;
    std::optional<GameEngine> storedGameEngine() const;
    // Changing a choice stores it at once, through a newly opened store (one whose key could not
    // be opened before gets another chance, and after Partial Uninstall the key comes back).
    void storeGameSpelling(bool on);
    void storeGameProgram(std::string_view program);
    void storeGameEngine(GameEngine engine);

private:
    // The store the choices are read through: the held one, else a new one on a key that is
    // there; nothing without the key.
    std::optional<SettingsStore> storeForReading() const;

    Registry* registry_;
    std::optional<SettingsStore> heldStore_;
    std::string installFolder_;
};

} // namespace setwright
