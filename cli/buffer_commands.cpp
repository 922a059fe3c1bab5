// The three commands that show what a button puts into an output buffer, written the way the
// buffer is saved.
#include "cli/commands.h"
#include "generators/generators.h"

#include <string>
#include <vector>

namespace setwright::cli {

namespace {

// A list buffer is saved as its lines, each followed by CR LF.
std::string savedListText(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

} // namespace

int runThreeDfxCommand(CliContext& context) {
    makeThreeDfxBlock(context.options, context.gamma, context.buffers);
    emitOutput(context, savedListText(context.buffers.threeDfx()));
    return 0;
}

int runConsoleCommand(CliContext& context) {
    makeConsoleBlock(context.options, context.buffers, context.consoleSpelling);
    emitOutput(context, savedListText(context.buffers.console()));
    return 0;
}

int runAliasCommand(CliContext& context) {
    makeAliasBlocks(context.options, context.buffers);
    emitOutput(context, context.buffers.aliasText());
    return 0;
}

} // namespace setwright::cli
