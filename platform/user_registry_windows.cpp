/*
 * Makes a new WindowsRegistry, owned by the caller; the layout is ignored.
 */
#include "platform/user_registry.h"
#include "platform/windows_registry.h"

namespace setwright {

std::unique_ptr<Registry> openUserRegistry(const HostLayout&) {
    return std::make_unique<WindowsRegistry>();
}

} // namespace setwright
