// "startup": the shortcuts "Make startup icon" would write, one line per shortcut.
#include "cli/commands.h"
#include "cli/platform_commands.h"
#include "generators/generators.h"

#include <string>
#include <string_view>

namespace setwright::cli {

namespace {

std::string_view kindName(ShortcutKind kind) {
    switch (kind) {
    case ShortcutKind::PlainStart:
        return "plain-start";
    case ShortcutKind::DedicatedServer:
        return "dedicated-server";
    case ShortcutKind::ListenServer:
        return "listen-server";
    }
    return "unknown";
}

} // namespace

int runStartupCommand(CliContext& context) {
    if (context.hasFlag("--write"))
        writeStartupShortcuts(context);
    std::string text;
    for (const PlannedShortcut& entry : planStartupShortcuts(context.options)) {
        text += kindName(entry.kind);
        text += '\t';
        text += entry.arguments;
        text += '\n';
    }
    emitOutput(context, text);
    return 0;
}

} // namespace setwright::cli
