#include "actions/game_program.h"

#include "model/app_error.h"
#include "platform/program_search.h"

namespace setwright {

std::optional<GameCommand> findGameCommand(const HostLayout& layout, std::string_view named,
                                           std::string_view pathList, std::string_view gameTarget,
                                           std::string_view preferred) {
    if (!named.empty()) {
        const std::string hostName = hostPathFromAnsi(named).string();
        if (std::optional<std::filesystem::path> program = findProgram(hostName, pathList))
            return GameCommand{{program->string()}, false};
        throw AppError("Cannot find the game program '" + std::string(named) +
                       "' (a command in PATH or a full path)");
    }
    if (!preferred.empty())
        if (std::optional<std::filesystem::path> program = findProgram(preferred, pathList))
            return GameCommand{{program->string()}, false};
    for (std::string_view name : nativeGameNames)
        if (std::optional<std::filesystem::path> program = findProgram(name, pathList))
            return GameCommand{{program->string()}, false};
    std::optional<std::filesystem::path> wine = findProgram("wine", pathList);
    if (!wine)
        return std::nullopt;
    const std::filesystem::path game = hostPath(layout, gameTarget);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(game, ec))
        return std::nullopt;
    return GameCommand{{wine->string(), game.string()}, true};
}

} // namespace setwright
