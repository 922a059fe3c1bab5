#pragma once
// What the command line asked for, after parsing and before anything runs.
#include "model/game_engine.h"

#include <optional>
#include <string>
#include <vector>

namespace setwright::cli {

struct FieldAction {
    enum class Type { SetText, Tick, Untick, Import };
    Type type;
    std::string field;      // empty for Import
    std::string text;       // SetText: the text; Import: the file's path in Windows-1252
    std::string typed = {}; // Import: the file's path as typed (the locale's encoding)
};

// The file named with "-o".
struct OutputFile {
    std::string typed; // as typed, in the locale's encoding: a host file name
    std::string ansi;  // the same in Windows-1252: a drive path (c:\...) is taken from this one
};

struct CliRequest {
    bool help = false;
    // "--game-spelling": the console block under the names the game reads.
    bool gameSpelling = false;
    // "--engine NAME": the engine the outputs are written for (implies game spelling).
    std::optional<GameEngine> engine;
    // "--game-program PROGRAM": the launchers' game program for this run (Windows-1252).
    std::optional<std::string> gameProgram;
    std::vector<FieldAction> actions;     // in the order given
    std::string command;                  // a name from the command table
    std::vector<std::string> flags;       // the command's own switches, e.g. "--write"
    std::optional<OutputFile> outputFile; // "-o FILE"
};

} // namespace setwright::cli
