#pragma once
// The program's host layout as each program's start makes it: where its Windows parts live on this
// host (platform/host_paths.h), read from the environment once, with drive c: of its own made
// ready, install data included, as a step of the start one can see (translating a path later
// makes nothing).
#include "platform/host_paths.h"

namespace setwright {

// HostLayout::fromEnvironment(), then prepareOwnDriveC(). Called once by each program's start
// (ProgramServices in actions/app/program_services.h carries the layout from there).
HostLayout programHostLayout();

// Makes the layout's own drive c: ready (no Wine prefix; Windows has its own drives): the data
// files in place (ensureOwnDriveC) and dosdevices/c: linked to it. What fails is kept in
// layout.ownDriveCFailure and reported when a path on drive c: is used, so that a start needing
// no file there (a command that prints) is not stopped by it.
void prepareOwnDriveC(HostLayout& layout);

} // namespace setwright
