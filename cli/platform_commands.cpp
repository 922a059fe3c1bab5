#include "cli/platform_commands.h"

#include "actions/startup_shortcuts.h"
#include "actions/stored_state.h"
#include "model/app_error.h"

#include <optional>
#include <string>

namespace setwright::cli {
namespace {

// How the command line's player names a game program, after the notice that none was found.
constexpr std::string_view kNameAGameProgram = "Name one with --game-program.";

} // namespace

std::vector<PlannedShortcut> writeStartupShortcuts(CliContext& context) {
    ProgramServices& services = context.services;
    const StartupShortcutsAnswer answer =
        makeStartupShortcuts(services.layout, context.stored, services.shellLink, context.options,
                             context.gameProgram, context.engine);
    if (const std::string notice = startupNotice(answer, kNameAGameProgram); !notice.empty())
        context.err << notice << '\n';
    return answer.written;
}

int runUninstallCommand(CliContext& context) {
    // Unlike the window, the command line does not call a failed removal done.
    if (std::optional<std::string> failure = context.stored.removeProgramKey())
        throw AppError(*failure);
    context.out << removedMessage << '\n';
    context.out.flush();
    return 0;
}

} // namespace setwright::cli
