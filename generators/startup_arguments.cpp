/*
 * Carries field values to the game through two layers of quoting. The engine layer refuses what
 * the game would misread and puts double quotes around a value with a blank; the Windows layer
 * then escapes those quotes so that they survive the splitting of the command line. A list of
 * commands can be had in both forms: as one Windows line, or as a flat list of arguments that
 * carry only the engine's quotes.
 */
#include "generators/startup_arguments.h"

#include "model/app_error.h"

namespace setwright {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

bool holdsBlank(std::string_view text) {
    return text.find_first_of(" \t") != std::string_view::npos;
}

std::string shownField(std::string_view field, std::string_view setting) {
    return "The field " + std::string(field) + " (" + std::string(setting) + ")";
}

} // namespace

std::string engineValueArgument(std::string_view field, std::string_view setting,
                                std::string_view value) {
    if (value.find('"') != std::string_view::npos) {
        throw AppError(shownField(field, setting) +
                       " holds a double quote, which the game cannot take on its command line");
    }
    if (!holdsBlank(value))
        return std::string(value);
    return '"' + std::string(value) + '"';
}

std::string engineMapArgument(std::string_view field, std::string_view value) {
    for (std::size_t i = 0; i < value.size(); ++i) {
        // The map name follows "gamemap " on the line the engine cuts into commands.
        const bool afterBlank = i == 0 || isBlank(value[i - 1]);
        // A "+" is refused anywhere, a "-" only at the start or after a blank: "q2-dm1" passes,
        // "q2dm1 -x" does not.
        if (value[i] == '+' || (value[i] == '-' && afterBlank)) {
            throw AppError(shownField(field, "gamemap") + " holds a \"+\", or a \"-\" after a " +
                           "blank, where the game starts a new command");
        }
    }
    return engineValueArgument(field, "gamemap", value);
}

std::string windowsCommandLineArgument(std::string_view argument) {
    if (argument.find_first_of(" \t\n\v\"") == std::string_view::npos)
        return std::string(argument);
    // Inside quotes a run of backslashes is literal unless a double quote follows it; before a
    // quote (the argument's own or the closing one) each backslash is doubled.
    std::string out = "\"";
    std::size_t backslashes = 0;
    for (char c : argument) {
        if (c == '\\') {
            ++backslashes;
            continue;
        }
        if (c == '"') {
            // Doubles the run before the quote and adds one backslash for the quote itself: the
            // argument "a b\" with its own quotes is written as "\"a b\\\"".
            out.append(backslashes * 2 + 1, '\\');
        } else {
            out.append(backslashes, '\\');
        }
        backslashes = 0;
        out.push_back(c);
    }
    // A run at the end is doubled too; otherwise its last backslash would escape the closing quote
    // and the argument would run on into the next.
    out.append(backslashes * 2, '\\');
    out.push_back('"');
    return out;
}

std::string windowsCommandLine(const std::vector<StartupCommand>& commands) {
    std::string line;
    for (std::size_t i = 0; i < commands.size(); ++i) {
        if (i > 0)
            line.push_back(' ');
        for (std::size_t j = 0; j < commands[i].size(); ++j) {
            if (j > 0)
                line.push_back(' ');
            line += windowsCommandLineArgument(commands[i][j]);
        }
    }
    return line;
}

std::vector<std::string> engineArguments(const std::vector<StartupCommand>& commands) {
    std::vector<std::string> arguments;
    for (const StartupCommand& command : commands)
        arguments.insert(arguments.end(), command.begin(), command.end());
    return arguments;
}

} // namespace setwright
