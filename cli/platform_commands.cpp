#include "cli/platform_commands.h"

#include "actions/program_layout.h"
#include "actions/startup_icons.h"
#include "actions/stored_state.h"
#include "generators/generators.h"
#include "model/app_error.h"
#include "platform/user_registry.h"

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
    const HostLayout layout = programHostLayout();
    std::unique_ptr<Registry> registry = openUserRegistry(layout);
    PBShellLink shellLink(*registry, layout);
    std::optional<SettingsStore> heldStore;
    const std::vector<PlannedShortcut> plan = planStartupShortcuts(context.options);
    const std::string gameFolder = context.options.text("Edit5");
    std::unique_ptr<GameLaunchers> launchers;
    if (!plan.empty()) {
        // Found before anything is written: a named program that is missing stops the command.
        const std::string named =
            context.gameProgram ? *context.gameProgram : SettingsStore(*registry).gameProgram();
        launchers = launchersForThisHost(layout, named, layout.programSearchPath, gameFolder);
    }
    makeStartupIcons(*registry, heldStore, shellLink, plan, gameFolder, launchers.get());
    if (launchers && !launchers->haveGameProgram())
        context.err << noGameProgramMessage << '\n';
}

int runUninstallCommand(CliContext& context) {
    std::unique_ptr<Registry> registry = openUserRegistry(programHostLayout());
    std::optional<SettingsStore> heldStore;
    // Unlike the window, the command line does not call a failed removal done.
    if (std::optional<std::string> failure = removeProgramKey(*registry, heldStore))
        throw AppError(*failure);
    PrintedMessages(context.out).showPlainMessage(std::string(removedMessage));
    context.out.flush();
    return 0;
}

} // namespace setwright::cli
