// "startup": the shortcuts "Make startup icon" would write, one line per shortcut.
#include "actions/engine_folders.h"
#include "cli/commands.h"
#include "cli/platform_commands.h"
#include "generators/generators.h"
#include "model/ascii_text.h"

#include <string>
#include <string_view>
#include <vector>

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

// A listing line cannot be forged by a field's text: control characters and the backslash are
// written escaped (\n, \r, \t, \\, other control characters as \xHH).
std::string escapedForListing(std::string_view text) {
    std::string out;
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (byte < 0x20 || byte == 0x7F) {
                out += "\\x";
                out.push_back(hexDigitChar(byte >> 4));
                out.push_back(hexDigitChar(byte));
            } else {
                out.push_back(c);
            }
        }
    }
    return out;
}

} // namespace

int runStartupCommand(CliContext& context) {
    const std::vector<PlannedShortcut> plan =
        context.hasFlag("--write")
            ? writeStartupShortcuts(context)
            : planStartupShortcutsFor(context.options, context.engine, context.services.layout);
    std::string text;
    for (const PlannedShortcut& entry : plan) {
        text += kindName(entry.kind);
        text += '\t';
        text += escapedForListing(entry.arguments);
        text += '\n';
    }
    emitOutput(context, text);
    return 0;
}

} // namespace setwright::cli
