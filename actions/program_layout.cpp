#include "actions/program_layout.h"

#ifndef _WIN32
#include "actions/drive_c_install.h"
#endif

namespace setwright {

HostLayout programHostLayout() {
    HostLayout layout = HostLayout::fromEnvironment();
#ifndef _WIN32
    layout.prepareOwnDriveC = ensureOwnDriveC; // Windows has its own drives
#endif
    return layout;
}

} // namespace setwright
