/*
 * Builds the layout, then the registry from it, then the shortcut writer on both.
 */
#include "actions/app/program_services.h"

#include "platform/user_registry.h"

#include <utility>

namespace setwright {

ProgramServices::ProgramServices(HostLayout hostLayout)
    : layout(std::move(hostLayout)), registry(openUserRegistry(layout)),
      shellLink(*registry, layout) {}

} // namespace setwright
