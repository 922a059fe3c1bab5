#pragma once
// The program's host layout: where its Windows parts live on this host (platform/host_paths.h),
// with drive c: of its own made ready, install data included, whenever a path on it is used.
#include "platform/host_paths.h"

namespace setwright {

// HostLayout::fromEnvironment() with prepareOwnDriveC set to ensureOwnDriveC. Read once, by the
// program's start (ProgramServices in actions/program_services.h carries it from there).
HostLayout programHostLayout();

} // namespace setwright
