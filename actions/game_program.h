#pragma once
// The program that starts the game on this computer, for the launchers a Linux desktop starts:
// the one the player named (setting "GameProgram"), else a native engine found in PATH, else the
// Windows game through Wine.
#include "platform/host_paths.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace setwright {

// Looked for in PATH, in this order, when the player named no program.
inline constexpr std::array<std::string_view, 3> nativeGameNames = {"yquake2", "quake2", "q2pro"};

struct GameCommand {
    // The program and the words before the game's own arguments (the game's host path after
    // "wine"), each one argument, in the host's encoding.
    std::vector<std::string> words;
    // Whether the game is the Windows program under Wine, which reads folders as Windows paths.
    bool throughWine = false;
};

// named: the player's setting (Windows-1252; "" for none). pathList: the PATH the program was
// started with. gameTarget: the game shortcut's target ("c:\quake2\quake2.exe"). preferred: the
// program of the engine the player chose ("q2pro"), looked for in PATH before the others.
// A named program that cannot be found throws AppError
// "Cannot find the game program '<named>' (a command in PATH or a full path)"; without a name,
// nothing when neither a native engine nor Wine with the game in place is found.
std::optional<GameCommand> findGameCommand(const HostLayout& layout, std::string_view named,
                                           std::string_view pathList, std::string_view gameTarget,
                                           std::string_view preferred = {});

} // namespace setwright
