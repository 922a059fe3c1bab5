#pragma once
// What each engine calls the console settings, alias commands and start-up pieces the program
// writes, or that it has none of them; and the outputs written from those tables. The facts are
// those the engines' own sources show (names as they register them, files as they read them).
#include "generators/alias_block_table.h"
#include "generators/console_settings.h"
#include "generators/generators.h"
#include "model/game_engine.h"
#include "model/option_values.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace setwright {

// Whether a setting the player makes changes anything in the engine.
enum class SettingReach {
    TakesEffect,
    NeverRead,     // registered, but nothing reads it
    OtherRenderer, // read only by a renderer other than the engine's default one
    Absent,        // not registered: no line is written
    NotASetting,   // notarget, a cheat command: the game spelling's comment stands in its place
};

struct EngineSetting {
    std::string_view name; // as the engine registers it; empty where it has none
    SettingReach reach;
    std::string_view renderer = {}; // OtherRenderer: the one that reads it ("GL1")
};

// A start-up setting ("+set NAME") the engine calls otherwise or lacks.
struct EngineStartupName {
    std::string_view gameName;   // "gl_mode", as the shortcuts have always written it
    std::string_view engineName; // "r_mode"; empty: the engine has no such setting
};

// How a value with blanks must reach the engine as one argument.
enum class ValueQuoting {
    OwnQuotes, // the argument carries its own double quotes: "My Q2 Server"
    Raw,       // the argument is the value as it stands
};

// An alias block written in place of the game spelling's lines.
struct EngineAliasBlock {
    std::string_view tickBox;
    std::vector<AliasLine> lines;
};

struct EngineProfile {
    GameEngine engine;
    // One per row of kConsoleSettings, in its order.
    std::array<EngineSetting, kConsoleSettings.size()> settings;
    // "not read by Q2PRO": starts the block's last line, which lists what the engine ignores.
    std::string_view ignoredHeading;
    // Comment lines before that one: where a setting means something else in this engine.
    std::vector<std::string_view> notes;
    std::vector<EngineAliasBlock> aliasBlocks;
    std::vector<EngineStartupName> startupNames;
    ValueQuoting quoting;
    // Whether a "+set cddir"/"+set basedir" naming a folder that does not exist stops the engine.
    bool missingFoldersStopIt;
    // The program that starts the engine on a Linux desktop; empty for the Windows game.
    std::string_view program;
};

const EngineProfile& engineProfile(GameEngine engine);

// The names the block's last line lists, in the block's order: the engine's name of a setting it
// writes but does not read, the game's name of one it lacks.
std::vector<std::string_view> ignoredSettings(GameEngine engine);
// "not read by Q2PRO: gl_ztrick gl_skymip ...".
std::string ignoredSettingsText(GameEngine engine);
// The same as a comment, the block's last line.
std::string ignoredSettingsLine(GameEngine engine);

// Replaces the console buffer with the settings the engine registers under its names, then
// "exec alias.cfg", the engine's notes and the line of what it ignores.
void makeEngineConsoleBlock(const OptionReader& options, OutputBuffers& buffers, GameEngine engine);

// Appends the ticked alias blocks as the engine runs them (the game spelling, with the engine's
// own blocks where it lacks a command they use).
void makeEngineAliasBlocks(const OptionReader& options, OutputBuffers& buffers, GameEngine engine);

// The blocks as the program writes them for the choice: for the engine when one is chosen, else
// in the program's own spelling.
void makeConsoleBlockFor(const OptionReader& options, OutputBuffers& buffers,
                         std::optional<GameEngine> engine);
void makeAliasBlocksFor(const OptionReader& options, OutputBuffers& buffers,
                        std::optional<GameEngine> engine);

// Whether a folder the player typed (Windows-1252, as in the game-folder field) exists here.
using FolderExists = std::function<bool(std::string_view)>;

// The shortcuts of planStartupShortcuts, with their arguments as the engine takes them: its
// names, without the pieces it lacks (and for an engine that a missing folder stops, without the
// cddir/basedir whose folder does not exist), values quoted as its command line needs.
std::vector<PlannedShortcut> planEngineStartupShortcuts(const OptionReader& options,
                                                        GameEngine engine,
                                                        const FolderExists& folderExists);

} // namespace setwright
