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

// Appends the ticked alias blocks, in their fixed order, to the alias buffer.
void makeAliasBlocks(const OptionReader& options, OutputBuffers& buffers);

enum class ShortcutKind { PlainStart, DedicatedServer, ListenServer };

struct PlannedShortcut {
    ShortcutKind kind;
    std::string arguments;
    bool operator==(const PlannedShortcut&) const = default;
};

// The deathmatch flags value (signed 32-bit) from team play and the server tick boxes.
std::int32_t deathmatchFlags(const OptionReader& options);

// The shortcuts "Make startup icon" writes, in order (zero to two entries).
std::vector<PlannedShortcut> planStartupShortcuts(const OptionReader& options);

} // namespace setwright
