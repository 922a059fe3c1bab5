#pragma once
// The current user's registry of this platform: HKEY_CURRENT_USER itself on Windows, the hive file
// of the layout (SETWRIGHT_HOME/user.reg) everywhere else.
#include "platform/host_paths.h"
#include "platform/registry.h"

#include <memory>

namespace setwright {

std::unique_ptr<Registry> openUserRegistry(const HostLayout& layout);

} // namespace setwright
