/*
 * Ignores its arguments and returns null, so a caller has to test the pointer before it uses it.
 */
#include "actions/game_launchers.h"

namespace setwright {

// Windows starts the shortcuts themselves.
std::unique_ptr<GameLaunchers> launchersForThisHost(const HostLayout&, std::string_view,
                                                    std::string_view, std::string_view,
                                                    std::string_view) {
    return nullptr;
}

} // namespace setwright
