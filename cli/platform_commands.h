#pragma once
// The commands that change the registry and the desktop, through the same code as the window.
#include "cli/commands.h"
#include "generators/generators.h"

#include <vector>

namespace setwright::cli {

// "startup --write": writes the plan's shortcuts as "Make startup icon" does; the plan written.
std::vector<PlannedShortcut> writeStartupShortcuts(CliContext& context);

// "uninstall": "Partial Uninstall"; prints "Registry values are removed", or throws AppError
// saying why the key could not be removed.
int runUninstallCommand(CliContext& context);

} // namespace setwright::cli
