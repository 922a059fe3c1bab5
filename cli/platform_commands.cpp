#include "cli/platform_commands.h"

#include "actions/program_layout.h"
#include "actions/startup_icons.h"
#include "actions/stored_state.h"
#include "generators/generators.h"
#include "model/app_error.h"
#include "platform/user_registry.h"

#include <optional>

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
    makeStartupIcons(*registry, heldStore, shellLink, planStartupShortcuts(context.options),
                     context.options.text("Edit5"));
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
