#pragma once
// The main window's start-up (first start included) and "Partial Uninstall". The window owns the
// registry, the shortcut writer, the settings store opened last and the install folder, and hands
// them in; errors are AppErrors that end the call where they happen (the caller shows them).
#include "actions/settings_store.h"
#include "actions/shell_link.h"
#include "actions/startup_ports.h"
#include "platform/registry.h"

#include <optional>
#include <string>

namespace setwright {

inline constexpr std::string_view defaultInstallFolder = "c:\\games\\Tobrix\\";
inline constexpr std::string_view removedMessage = "Registry values are removed";

// Start-up: opens the settings store (kept in heldStore); when the settings section is missing,
// asks for the install folder (kept in installFolder), starts the clip installFolder +
// "Q2SKULL.avi", writes "filename" and "fileico" (installFolder + "q2ico.ico") and the own
// shortcut; then sets the stored clip path and plays it.
void runStartUp(Registry& registry, std::optional<SettingsStore>& heldStore, PBShellLink& shellLink,
                InstallFolderPrompt& prompt, AnimationPlayer& player, std::string& installFolder);

// Partial uninstall: closes and drops heldStore, deletes the key "tobrix" with everything below it
// (the outcome is not examined) and shows "Registry values are removed".
void runPartialUninstall(Registry& registry, std::optional<SettingsStore>& heldStore,
                         PlainMessages& messages);

// The removal itself: closes and drops heldStore and deletes the key "tobrix" with everything
// below it. Nothing when the key is gone (deleted now or missing before); else why it stays.
std::optional<std::string> removeProgramKey(Registry& registry,
                                            std::optional<SettingsStore>& heldStore);

} // namespace setwright
