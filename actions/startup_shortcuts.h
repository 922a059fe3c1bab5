#pragma once
// Writing the startup shortcuts ("Make startup icon", "startup --write"): the plan of the startup
// generator, the launchers a Linux desktop starts beside them, every one of them made and checked
// before the first file is written, and the answer each front end words for its player.
#include "actions/shell_link.h"
#include "actions/stored_state.h"
#include "generators/generators.h"
#include "model/game_engine.h"
#include "model/option_values.h"
#include "platform/host_paths.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace setwright {

struct StartupShortcutsAnswer {
    std::vector<PlannedShortcut> written; // the plan, written in order (empty: nothing to write)
    // Launchers belong beside the shortcuts on this host, but no game program was found, so
    // none was written.
    bool noGameProgram = false;
    // The file names of launchers left beside rewritten shortcuts by an earlier press and removed
    // now: with the shortcut's new arguments unknown to them, they would start the old setup.
    std::vector<std::string> removedLaunchers;
};

// namedProgram: the game program named for this press or run (the window's field, the command
// line's option); nothing for the stored one.
// Plans the shortcuts (an empty plan opens no store and writes nothing), finds the game program
// (a named one that is missing throws before anything is written), then for each entry opens a
// settings store (stored state: the store opened last), reads "fileico" and sets working folder,
// arguments, target, icon file and file name, and checks the shortcut and its launcher; only when
// every one passes are they written in order, each launcher beside its shortcut, or, without a
// game program, an old launcher there removed. Throws AppError: what refuses any shortcut or
// launcher before one is written; a file that cannot be written ends the press there.
// engine: the engine the shortcuts start (its names, and its program when none is named);
// nothing for the program's own spelling.
StartupShortcutsAnswer makeStartupShortcuts(const HostLayout& layout, StoredState& stored,
                                            PBShellLink& shellLink, const OptionReader& options,
                                            const std::optional<std::string>& namedProgram,
                                            std::optional<GameEngine> engine);

// The same for a plan made already, with the game folder (Edit5) its shortcuts start in.
StartupShortcutsAnswer writePlannedShortcuts(const HostLayout& layout, StoredState& stored,
                                             PBShellLink& shellLink,
                                             const std::vector<PlannedShortcut>& plan,
                                             const std::string& gameFolder,
                                             const std::optional<std::string>& namedProgram,
                                             std::optional<GameEngine> engine);

// Said once when shortcuts were written but no game program could be found.
inline constexpr std::string_view noGameProgramNotice =
    "No launchers were written beside the shortcuts: no game program was found.";

// What the player is told after the press: "" when all went as asked; else noGameProgramNotice,
// howToNameOne (the front end's own words: where the window takes a program, or the command
// line's option) and which old launchers were removed.
std::string startupNotice(const StartupShortcutsAnswer& answer, std::string_view howToNameOne);

// The game program the launchers start when none is named (for the window's hint): its words in
// the host's encoding, empty when none is found; nothing on a host that writes no launchers.
// Throws AppError as looking for it does (a drive c: that is not ready).
std::optional<std::vector<std::string>> defaultGameCommand(const HostLayout& layout,
                                                           std::string_view gameFolder,
                                                           std::optional<GameEngine> engine);

} // namespace setwright
