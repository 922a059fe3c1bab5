#include "cli/platform_commands.h"

#include "actions/engine_folders.h"
#include "actions/startup_icons.h"
#include "actions/stored_state.h"
#include "generators/generators.h"
#include "model/app_error.h"
#include "model/field_names.h"

#include <memory>
#include <optional>
#include <vector>

namespace setwright::cli {
namespace {

// The plain message box of the window becomes a line on standard output.
class PrintedMessages : public PlainMessages {
public:
    explicit PrintedMessages(std::ostream& out) : out_(out) {}
    void showPlainMessage(const std::string& text) override { out_ << text << '\n'; }

private:
    std::ostream& out_;
};

} // namespace

void writeStartupShortcuts(CliContext& context) {
    ProgramServices& services = context.services;
    const HostLayout& layout = services.layout;
    const std::vector<PlannedShortcut> plan =
        planStartupShortcutsFor(context.options, context.engine, layout);
    const std::string gameFolder = context.options.text(field::gameFolder);
    std::unique_ptr<GameLaunchers> launchers;
    if (!plan.empty()) {
        // Found before anything is written: a named program that is missing stops the command.
        const std::string named = context.gameProgram
                                      ? *context.gameProgram
                                      : SettingsStore(*services.registry).gameProgram();
        launchers = launchersForThisHost(layout, named, layout.programSearchPath, gameFolder,
                                         engineProgramName(context.engine));
    }
    makeStartupIcons(*services.registry, services.heldStore, services.shellLink, plan, gameFolder,
                     launchers.get());
    if (launchers && !launchers->haveGameProgram())
        context.err << noGameProgramMessage << '\n';
}

int runUninstallCommand(CliContext& context) {
    ProgramServices& services = context.services;
    // Unlike the window, the command line does not call a failed removal done.
    if (std::optional<std::string> failure =
            removeProgramKey(*services.registry, services.heldStore))
        throw AppError(*failure);
    PrintedMessages(context.out).showPlainMessage(std::string(removedMessage));
    context.out.flush();
    return 0;
}

} // namespace setwright::cli
