// The three commands that show what a button puts into an output buffer, written the way the
// buffer is saved.
#include "actions/output_saving.h"
#include "cli/commands.h"
#include "generators/engine_profiles.h"
#include "generators/generators.h"
#include "generators/own_aliases.h"

#include <string>
#include <vector>

namespace setwright::cli {

int runThreeDfxCommand(CliContext& context) {
    makeThreeDfxBlock(context.options, context.gamma, context.buffers);
    emitOutput(context, listFileText(context.buffers.threeDfx()), SavedFileKind::ThreeDfx);
    return 0;
}

int runConsoleCommand(CliContext& context) {
    makeConsoleBlockFor(context.options, context.buffers, context.engine);
    emitOutput(context, listFileText(context.buffers.console()), SavedFileKind::Console);
    return 0;
}

int runAliasCommand(CliContext& context) {
    makeAliasBlocksFor(context.options, context.buffers, context.engine);
    // As "Ok" of the custom-alias window after "Save your alias".
    if (!context.ownAliases.empty() && !appendOwnAliases(context.ownAliases, context.buffers)) {
        context.err << "setwright-cli: warning: the own aliases were not added: like \"Ok\" of the "
                       "custom-alias window, only a text that sorts after \"0\" is added\n";
    }
    emitOutput(context, context.buffers.aliasText(), SavedFileKind::Alias);
    return 0;
}

} // namespace setwright::cli
