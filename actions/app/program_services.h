#pragma once
// The composition root: what the windows and the commands work with, made once by each program's
// start (the window's main, the command line's run, the GUI tests as main does) from the layout
// that start read (actions/app/program_layout.h), and handed in by reference: no window or
// command reads the environment or opens the registry itself. The state a run keeps on the
// registry is not a service: the start makes a StoredState (actions/stored_state.h) on it beside.
#include "actions/shell_link.h"
#include "platform/host_paths.h"
#include "platform/registry.h"

#include <memory>

namespace setwright {

struct ProgramServices {
    // The user's registry in the layout, and the shortcut writer on both.
    explicit ProgramServices(HostLayout hostLayout);
    ProgramServices(const ProgramServices&) = delete;
    ProgramServices& operator=(const ProgramServices&) = delete;

    HostLayout layout;                  // where the program's Windows parts live on this host
    std::unique_ptr<Registry> registry; // HKEY_CURRENT_USER
    PBShellLink shellLink;              // writes the shortcuts
};

} // namespace setwright
