/*
 * Holds the table that ties each command's name to its help, its switches and the function that
 * runs it, and the one way out for what a command produces. A name is looked up with
 * findCliCommand and the entry's function is run on a CliContext; that function can test its
 * switches with hasFlag and pass its bytes to emitOutput. There they go either to the file named
 * with "-o" or to standard output, never to both.
 */
#include "cli/commands.h"

#include "cli/cli_app.h"
#include "cli/output_file.h"
#include "model/app_error.h"

#include <algorithm>

namespace setwright::cli {

// Compares whole strings, so a switch with a value is found only in its joined form, such as
// "--format=tsv".
bool CliContext::hasFlag(std::string_view flag) const {
    return std::find(flags.begin(), flags.end(), flag) != flags.end();
}

// The table is built on the first call and stays in place until the program ends, which keeps the
// pointers from findCliCommand valid. Each entry gives the name, usage, description, accepted
// switches, a bool that is true just where the usage offers "-o", and the function. A new command
// needs its entry here to be found.
const std::vector<CliCommand>& cliCommands() {
    static const std::vector<CliCommand> commands = {
        {"3dfx",
         "3dfx [-o FILE [--merge]]",
         "the 3dfx block (\"Make the 3dfx-ini\"), as the \"autoexec.bat\" file is saved",
         {"--merge"},
         true,
         &runThreeDfxCommand},
        {"console",
         "console [-o FILE [--merge]]",
         "the console settings (\"Make quake2 autoexec\"), as the \"config.cfg\" file is saved\n"
         "(under --game-spelling save it as autoexec.cfg in the game folder's baseq2: the\n"
         "game runs that file at every start and never rewrites it, while it rewrites\n"
         "config.cfg when it ends and drops the settings and \"exec alias.cfg\")",
         {"--merge"},
         true,
         &runConsoleCommand},
        {"alias",
         "alias [-o FILE [--merge]]",
         "the alias text (\"Save your alias\"), as the \"alias.cfg\" file is saved",
         {"--merge"},
         true,
         &runAliasCommand},
        {"startup",
         "startup [--write] [-o FILE]",
         "the startup shortcuts (\"Make startup icon\") that would be written, one line each:\n"
         "KIND<TAB>ARGUMENTS, KIND being plain-start, dedicated-server or listen-server,\n"
         "with \\\\ \\n \\r \\t and \\xHH standing for a backslash, line break, carriage\n"
         "return, tab and any other control character of the arguments;\n"
         "--write also writes them to the desktop folder recorded in the registry",
         {"--write"},
         true,
         &runStartupCommand},
        {"uninstall",
         "uninstall",
         "\"Partial Uninstall\": removes the registry key \"tobrix\" and prints\n"
         "\"Registry values are removed\"; when the key cannot be removed, says why and\n"
         "exits with status 1",
         {},
         false,
         &runUninstallCommand},
        {"fields",
         "fields [--format table|tsv] [-o FILE]",
         "every field: control name, page, caption, what it writes (3dfx variable, console\n"
         "setting in both spellings, start-up argument, alias block or key, with the\n"
         "engines that call it otherwise or lack it: \"(yamagi gl1_dynamic, q2pro none)\"),\n"
         "default, choices and check; as an aligned table, or with --format tsv as\n"
         "tab-separated values with a header line",
         {"--format=table", "--format=tsv"},
         true,
         &runFieldsCommand},
    };
    return commands;
}

// Names must match exactly; an unknown one gives nullptr. runRequest calls through the result
// directly, so it relies on the parsed command being a name from this table.
const CliCommand* findCliCommand(std::string_view name) {
    const auto& commands = cliCommands();
    const auto it = std::find_if(commands.begin(), commands.end(),
                                 [name](const CliCommand& c) { return c.name == name; });
    return it == commands.end() ? nullptr : &*it;
}

// mergeAs tells the file writer which kind of saved file the bytes are, and matters only with
// "-o"; standard output gets the bytes as they are.
void emitOutput(const CliContext& context, std::string_view bytes,
                std::optional<SavedFileKind> mergeAs) {
    if (context.outputFile) {
        writeOutputFile(context.services.layout, *context.outputFile, context.engine, bytes,
                        mergeAs, context.hasFlag("--merge"));
        return;
    }
    // Written by length, so a zero byte in the output does not cut it short.
    context.out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Buffered bytes may fail only when flushed, so the stream is tested after this. The AppError
    // becomes a message and the failed-check status in runRequest.
    context.out.flush();
    if (!context.out) {
        throw AppError(kStandardOutputError);
    }
}

} // namespace setwright::cli
