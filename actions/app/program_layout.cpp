#include "actions/app/program_layout.h"

#ifndef _WIN32
#include "actions/drive_c_install.h"
#include "model/app_error.h"
#endif

namespace setwright {

HostLayout programHostLayout() {
    HostLayout layout = HostLayout::fromEnvironment();
    prepareOwnDriveC(layout);
    return layout;
}

#ifdef _WIN32
void prepareOwnDriveC(HostLayout&) {}
#else
void prepareOwnDriveC(HostLayout& layout) {
    if (layout.winePrefix)
        return; // Wine's drives are Wine's
    layout.ownDriveCFailure.reset();
    try {
        ensureOwnDriveC(layout);
        linkOwnDriveC(layout);
    } catch (const AppError& error) {
        // Not lost: every later use of drive c: throws it (hostPath), with its cause.
        layout.ownDriveCFailure = error.what();
    }
}
#endif

} // namespace setwright
