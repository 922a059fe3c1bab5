/*
 * Makes a new HiveRegistry from the layout; the caller owns it.
 */
#include "platform/hive_registry.h"
#include "platform/user_registry.h"

namespace setwright {

std::unique_ptr<Registry> openUserRegistry(const HostLayout& layout) {
    return std::make_unique<HiveRegistry>(layout);
}

} // namespace setwright
