/*
 * Rebuilds the console buffer from the settings table, one line for each row and then the closing
 * exec line.
 */
#include "generators/console_settings.h"
#include "generators/generators.h"

#include <utility>

namespace setwright {

std::string consoleLinePrefix(const ConsoleSetting& setting, ConsoleSpelling spelling) {
    const bool game = spelling == ConsoleSpelling::Game;
    const std::string_view name = game ? setting.gameName : setting.programName;
    if (name.empty())
        return {};
    // The game takes command names in any letter case; lowercase is how its own files write them.
    std::string prefix(game ? "set " : "SET ");
    prefix += name;
    prefix += ' ';
    return prefix;
}

void makeConsoleBlock(const OptionReader& options, OutputBuffers& buffers,
                      ConsoleSpelling spelling) {
    // The other blocks append to what is there; this one starts afresh, so a second run doubles no
    // lines.
    buffers.clearConsole();
    for (const ConsoleSetting& setting : kConsoleSettings) {
        std::string line = consoleLinePrefix(setting, spelling);
        // Only an empty prefix marks a comment row; an empty field text still gives a line, such
        // as "set fov " with nothing after the blank.
        if (line.empty())
            line = setting.gameComment;
        else
            line += options.text(setting.field);
        buffers.appendConsole(std::move(line));
    }
    buffers.appendConsole(std::string(kConsoleBlockEnd));
}

} // namespace setwright
