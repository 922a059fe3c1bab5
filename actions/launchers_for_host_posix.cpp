/*
 * Wraps the host layout and the result of findGameCommand in a new GameLaunchers that the caller
 * owns; it is never null here. The executable is passed on as a Windows path: c:\quake2 gives
 * c:\quake2\quake2.exe.
 */
#include "actions/game_launchers.h"

namespace setwright {

std::unique_ptr<GameLaunchers> launchersForThisHost(const HostLayout& layout,
                                                    std::string_view namedProgram,
                                                    std::string_view pathList,
                                                    std::string_view gameFolder,
                                                    std::string_view preferredProgram) {
    return std::make_unique<GameLaunchers>(
        layout, findGameCommand(layout, namedProgram, pathList,
                                std::string(gameFolder) + "\\quake2.exe", preferredProgram));
}

} // namespace setwright
