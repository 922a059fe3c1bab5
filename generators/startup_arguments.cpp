#include "generators/startup_arguments.h"

#include "model/app_error.h"
#include "model/field_captions.h"

namespace setwright {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// A blank parts words and a ";" ends the command on the console line the engine reads.
bool needsQuotes(std::string_view text) {
    return text.find_first_of(" \t;") != std::string_view::npos;
}

bool isControl(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7F;
}

std::string shownField(std::string_view field, std::string_view setting) {
    std::string shown =
        "The field \"" + std::string(trimmedFieldCaption(field)) + "\" (" + std::string(field);
    if (!setting.empty())
        shown += ", " + std::string(setting);
    return shown + ")";
}

// The bytes no argument can carry to the engine as one value: a double quote ends a quoted text;
// a line break (and so any control character, a tab included) ends a console line even inside
// quotes.
void refuseUncarriable(std::string_view field, std::string_view setting, std::string_view value) {
    if (value.find('"') != std::string_view::npos) {
        throw AppError(shownField(field, setting) +
                       " holds a double quote, which the game cannot take on its command line");
    }
    for (char c : value) {
        if (isControl(c)) {
            throw AppError(shownField(field, setting) +
                           " holds a line break or another control character, which the game "
                           "cannot take on its command line");
        }
    }
}

} // namespace

std::string engineValueArgument(std::string_view field, std::string_view setting,
                                std::string_view value) {
    refuseUncarriable(field, setting, value);
    if (!needsQuotes(value))
        return std::string(value);
    return '"' + std::string(value) + '"';
}

std::string engineRawValueArgument(std::string_view field, std::string_view setting,
                                   std::string_view value) {
    refuseUncarriable(field, setting, value);
    if (value.find(';') != std::string_view::npos) {
        throw AppError(shownField(field, setting) +
                       " holds a \";\", where this game starts a new command");
    }
    return std::string(value);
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

namespace {

// An argument holding a ";" (one that the value's own quotes enclose, "x;y") written so that the
// original engine, which splits its command line at blanks and reads the quotes as they stand,
// also finds the ";" inside double quotes: the argument's own quotes are written \" and each run
// of blanks goes inside quotes of the command line ("x;y" as \"x;y\", "a b;c" as \"a" "b;c\").
// Between the quote marks every other character stands inside a quoted stretch. The command-line
// rules of Windows give the argument back byte for byte all the same.
std::string quotedStretchesArgument(std::string_view argument) {
    std::string out;
    std::size_t backslashes = 0;
    for (std::size_t i = 0; i < argument.size(); ++i) {
        const char c = argument[i];
        if (c == '\\') {
            ++backslashes;
            continue;
        }
        if (c == '"') {
            out.append(backslashes * 2 + 1, '\\');
            out.push_back('"');
        } else if (isBlank(c)) {
            out.append(backslashes * 2, '\\');
            out.push_back('"');
            while (i < argument.size() && isBlank(argument[i]))
                out.push_back(argument[i++]);
            --i;
            out.push_back('"');
        } else {
            out.append(backslashes, '\\');
            out.push_back(c);
        }
        backslashes = 0;
    }
    out.append(backslashes, '\\');
    return out;
}

} // namespace

std::string windowsCommandLineArgument(std::string_view argument) {
    if (argument.find(';') != std::string_view::npos)
        return quotedStretchesArgument(argument);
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
            out.append(backslashes * 2 + 1, '\\');
        } else {
            out.append(backslashes, '\\');
        }
        backslashes = 0;
        out.push_back(c);
    }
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
