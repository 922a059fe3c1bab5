#pragma once
// The four generators. They read option values through OptionReader and never trim, convert or
// re-format a value.
#include "generators/console_settings.h"
#include "generators/output_buffers.h"
#include "model/gamma_store.h"
#include "model/option_values.h"

#include <cstdint>
#include <string>
#include <vector>

namespace setwright {

// Fills empty gamma slots with "1.00", then appends the eleven SET lines to the 3dfx buffer.
void makeThreeDfxBlock(const OptionReader& options, GammaStore& gamma, OutputBuffers& buffers);

// Replaces the console buffer with the 22 console settings and "exec alias.cfg". In game
// spelling a row the game has no setting for becomes its comment line.
void makeConsoleBlock(const OptionReader& options, OutputBuffers& buffers,
                      ConsoleSpelling spelling = ConsoleSpelling::Program);

// Appends the ticked alias blocks, in their fixed order, to the alias buffer. In game spelling
// every line is one the game runs (alias_block_table.h).
void makeAliasBlocks(const OptionReader& options, OutputBuffers& buffers,
                     ConsoleSpelling spelling = ConsoleSpelling::Program);

enum class ShortcutKind { PlainStart, DedicatedServer, ListenServer };

struct PlannedShortcut {
    ShortcutKind kind;
    // The shortcut's Windows command line, made from engineArguments (startup_arguments.h).
    std::string arguments;
    // Each argument exactly as the engine must receive it, in order; a value with a blank
    // carries its own double quotes. A launcher with an argument list of its own (a desktop
    // entry) quotes each of these in its own way. An empty value is an empty argument here and
    // nothing on the Windows command line.
    std::vector<std::string> engineArguments{};
    // Whether a value with blanks goes as it stands, without quotes of its own: the engine takes
    // each argument raw (Q2PRO).
    bool rawValues = false;
    bool operator==(const PlannedShortcut&) const = default;
};

// The deathmatch flags value from team play and the server tick boxes, built from the game's
// bits: never negative.
std::int32_t deathmatchFlags(const OptionReader& options);

// One shortcut's console commands before they are joined into its arguments: an empty command
// stands for a piece the shortcut leaves out.
struct PlannedCommands {
    ShortcutKind kind;
    std::vector<std::vector<std::string>> commands;
};

// The shortcuts "Make startup icon" writes, in order (one or two entries). Throws AppError naming
// the field when a value cannot reach the game whole (startup_arguments.h); nothing is planned.
std::vector<PlannedShortcut> planStartupShortcuts(const OptionReader& options);
// The same shortcuts as their commands.
std::vector<PlannedCommands> planStartupCommands(const OptionReader& options);

} // namespace setwright
