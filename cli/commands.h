#pragma once
// The command table. Each command is one small function; adding a command means adding a row
// (and its function) to cliCommands().
#include "actions/app/program_services.h"
#include "actions/stored_state.h"
#include "cli/cli_request.h"
#include "generators/console_settings.h"
#include "generators/output_buffers.h"
#include "model/gamma_store.h"
#include "model/option_values.h"
#include "reader/saved_file.h"

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace setwright::cli {

// Everything a command may use: the option values after the actions ran, the program-wide
// gamma store and output buffers (fresh for this run), and where to write.
struct CliContext {
    OptionValues& options;
    GammaStore& gamma;
    OutputBuffers& buffers;
    const std::vector<std::string>& flags;
    const std::optional<OutputFile>& outputFile;
    std::ostream& out;
    std::ostream& err;
    char decimalSeparator;
    // The engine the outputs are written for: the one named, else id 3.21 in game spelling;
    // nothing in the program's own spelling.
    std::optional<GameEngine> engine;
    // The game program named for this run ("--game-program"), over the stored one.
    const std::optional<std::string>& gameProgram;
    // The player's own aliases read from alias files; "alias" adds them after the blocks.
    const std::string& ownAliases;
    // The layout, registry and shortcut writer, made once for the run.
    ProgramServices& services;
    // What the run keeps on the registry (the settings store opened last).
    StoredState& stored;

    bool hasFlag(std::string_view flag) const;
};

struct CliCommand {
    std::string_view name;
    std::string_view synopsis;    // e.g. "3dfx [-o FILE]", for the help text
    std::string_view description; // one or more lines for the help text
    // Switches accepted after the command name; "--format=tsv" may also be given as two
    // arguments, "--format tsv".
    std::vector<std::string_view> flags;
    bool acceptsOutputFile; // whether "-o FILE" is allowed
    // Returns the exit status (0 or 1). Throws AppError for an error the player should see.
    int (*run)(CliContext& context);
};

const std::vector<CliCommand>& cliCommands();
const CliCommand* findCliCommand(std::string_view name);

// Writes a command's result to the -o file when one was given, else to standard output. With
// "--merge", a block of kind mergeAs goes into the -o file keeping the player's own lines.
void emitOutput(const CliContext& context, std::string_view bytes,
                std::optional<SavedFileKind> mergeAs = std::nullopt);

// The commands (one file each).
int runThreeDfxCommand(CliContext& context);
int runConsoleCommand(CliContext& context);
int runAliasCommand(CliContext& context);
int runStartupCommand(CliContext& context);
int runUninstallCommand(CliContext& context); // cli/platform_commands.h
int runFieldsCommand(CliContext& context);

} // namespace setwright::cli
