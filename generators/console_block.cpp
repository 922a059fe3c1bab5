#include "generators/console_settings.h"
#include "generators/generators.h"

namespace setwright {

std::string consoleLinePrefix(const ConsoleSetting& setting, ConsoleSpelling spelling) {
    if (spelling == ConsoleSpelling::Program)
        return "SET " + std::string(setting.programName) + " ";
    // The game takes its command names in any letter case; lowercase is how its own files write
    // them.
    if (setting.gameName.empty())
        return {};
    return "set " + std::string(setting.gameName) + " ";
}

void makeConsoleBlock(const OptionReader& options, OutputBuffers& buffers,
                      ConsoleSpelling spelling) {
    buffers.clearConsole();
    for (const ConsoleSetting& setting : kConsoleSettings) {
        std::string prefix = consoleLinePrefix(setting, spelling);
        if (prefix.empty())
            buffers.appendConsole(std::string(setting.gameComment));
        else
            buffers.appendConsole(prefix + options.text(setting.field));
    }
    buffers.appendConsole(std::string(kConsoleBlockEnd));
}

} // namespace setwright
