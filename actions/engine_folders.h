#pragma once
// Where each engine reads its console and alias files, so that they are saved there, and what
// of this computer the engine's start-up lines depend on (folders that exist, its program).
#include "generators/engine_profiles.h"
#include "model/game_engine.h"
#include "platform/host_paths.h"

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace setwright {

enum class EngineHost { Posix, Windows };

// The folder the engine reads autoexec.cfg and alias.cfg from before the game folder, below the
// user's home folder (on Windows the Documents folder): Yamagi Quake II ~/.yq2/baseq2 when ~/.yq2
// exists, else ~/.local/share/YamagiQ2/baseq2 (Windows Documents\YamagiQ2\baseq2); Q2PRO
// ~/.q2pro/baseq2. Nothing where the game folder's baseq2 is the place: id 3.21, Q2PRO on
// Windows, or no home folder known.
std::optional<std::filesystem::path> engineConfigFolder(GameEngine engine, EngineHost host,
                                                        const std::filesystem::path& home);
// The same for this host, from the layout's home folder.
std::optional<std::filesystem::path> engineConfigFolder(GameEngine engine,
                                                        const HostLayout& layout);

// Makes the folder (and its parents) when missing. AppError "Cannot create folder <path>".
void makeEngineConfigFolder(const std::filesystem::path& folder);

// Whether a folder the player typed (a Windows path) exists on this computer.
bool windowsFolderExists(const HostLayout& layout, std::string_view windowsPath);

// The shortcuts of "Make startup icon": as the program has always planned them without an
// engine, else as the engine takes them (planEngineStartupShortcuts), folders looked up here.
std::vector<PlannedShortcut> planStartupShortcutsFor(const OptionReader& options,
                                                     std::optional<GameEngine> engine,
                                                     const HostLayout& layout);

// The program a Linux desktop's launcher starts for the engine when the player named none
// ("yquake2", "q2pro"); empty for the game's own engine.
std::string_view engineProgramName(std::optional<GameEngine> engine);

} // namespace setwright
