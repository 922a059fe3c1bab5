#include "actions/game_program.h"

#include "formats/desktop_entry.h"
#include "model/app_error.h"
#include "platform/ansi_text.h"
#include "platform/program_search.h"

namespace setwright {
namespace {

namespace fs = std::filesystem;

std::string shownProgram(const fs::path& program) {
    return ansiFromHostPath(program);
}

// The words a desktop launcher starts the program with. The program must be a name the
// launcher's file can hold (UTF-8, no control character). A "%" in its path is written "%%", as
// the format asks, but a desktop (GLib) looks the program up before it expands that, finds no such
// file and refuses the launcher: such a program is started through env (found in PATH), which
// takes the path as an argument, where "%%" is expanded; env would read a path holding "=" as a
// variable, so such a path is refused.
std::vector<std::string> launcherWords(const fs::path& program, std::string_view pathList) {
    const std::string text = program.string();
    if (!isDesktopEntryText(text)) {
        throw AppError("The game program " + shownProgram(program) +
                       " has a name that is not UTF-8 text or holds a control character, which "
                       "no launcher can start");
    }
    if (text.find('%') == std::string::npos)
        return {text};
    std::optional<fs::path> env = findProgram("env", pathList);
    if (text.find('=') != std::string::npos || !env || !isDesktopEntryText(env->string())) {
        throw AppError("The game program " + shownProgram(program) +
                       " holds a \"%\" in its path, which no launcher can start: move it or "
                       "name it through a link without one");
    }
    return {env->string(), text};
}

} // namespace

std::optional<GameCommand> findGameCommand(const HostLayout& layout, std::string_view named,
                                           std::string_view pathList, std::string_view gameTarget,
                                           std::string_view preferred) {
    if (!named.empty()) {
        const std::string hostName = hostPathFromAnsi(named).string();
        if (std::optional<std::filesystem::path> program = findProgram(hostName, pathList))
            return GameCommand{launcherWords(*program, pathList), false};
        throw AppError("Cannot find the game program '" + std::string(named) +
                       "' (a command in PATH or a full path)");
    }
    if (!preferred.empty())
        if (std::optional<std::filesystem::path> program = findProgram(preferred, pathList))
            return GameCommand{launcherWords(*program, pathList), false};
    for (std::string_view name : nativeGameNames)
        if (std::optional<std::filesystem::path> program = findProgram(name, pathList))
            return GameCommand{launcherWords(*program, pathList), false};
    std::optional<std::filesystem::path> wine = findProgram("wine", pathList);
    if (!wine)
        return std::nullopt;
    const std::filesystem::path game = hostPath(layout, gameTarget);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(game, ec))
        return std::nullopt;
    std::vector<std::string> words = launcherWords(*wine, pathList);
    // The game's path is an argument of wine, where "%%" is expanded.
    if (!isDesktopEntryText(game.string()))
        return std::nullopt;
    words.push_back(game.string());
    return GameCommand{std::move(words), true};
}

} // namespace setwright
