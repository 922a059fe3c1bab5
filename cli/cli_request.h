#pragma once
// What the command line asked for, after parsing and before anything runs.
#include <optional>
#include <string>
#include <vector>

namespace setwright::cli {

struct FieldAction {
    enum class Type { SetText, Tick, Untick };
    Type type;
    std::string field;
    std::string text; // SetText only
};

struct CliRequest {
    bool help = false;
    // "--game-spelling": the console block under the names the game reads.
    bool gameSpelling = false;
    std::vector<FieldAction> actions;      // in the order given
    std::string command;                   // a name from the command table
    std::vector<std::string> flags;        // the command's own switches, e.g. "--write"
    std::optional<std::string> outputFile; // "-o FILE"
};

} // namespace setwright::cli
