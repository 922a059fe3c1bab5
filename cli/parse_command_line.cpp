/*
 * Turns the arguments into a CliRequest with one index that moves forward only: actions and run
 * switches first, then the command name, then that command's own switches. Actions are only queued
 * here, in the order given, but field names, engines and commands are looked up at once, so a
 * mistake throws UsageError before a field is changed. The two argument lists must match position
 * by position: args holds the converted text, typedArgs the same words as typed, needed for file
 * names.
 */
#include "cli/parse_command_line.h"

#include "cli/commands.h"
#include "cli/field_lookup.h"
#include "cli/usage_error.h"
#include "model/option_catalogue.h"

#include <algorithm>

namespace setwright::cli {

namespace {

FieldAction parseSet(const std::string& assignment) {
    // Splits at the first "=", so the text may hold more of them: "Edit5=a=b" sets "a=b", and
    // "Edit5=" sets an empty text.
    const std::size_t equals = assignment.find('=');
    if (equals == std::string::npos) {
        throw UsageError("--set needs NAME=TEXT, got '" + assignment + "'");
    }
    const std::string name = assignment.substr(0, equals);
    const FieldDefinition& field = lookUpField(name);
    if (field.kind == FieldKind::TickBox || field.kind == FieldKind::RadioButton) {
        throw UsageError("'" + name + "' has no text; use --tick or --untick");
    }
    // Stores the catalogue's name instead of the typed one, so a readable name such as "fov" is
    // resolved once, here.
    return {FieldAction::Type::SetText, std::string(field.name), assignment.substr(equals + 1)};
}

FieldAction parseTick(const std::string& option, const std::string& name) {
    const FieldDefinition& field = lookUpField(name);
    // The caller passes only "--tick" or "--untick", so whatever is not the first is the second.
    const bool tick = option == "--tick";
    if (field.kind != FieldKind::TickBox && field.kind != FieldKind::RadioButton) {
        throw UsageError("'" + name + "' cannot be ticked; use --set " + name + "=TEXT");
    }
    // Radio buttons exclude each other; unticking one would leave no colour selected.
    if (!tick && field.kind == FieldKind::RadioButton) {
        throw UsageError("'" + name +
                         "' is a radio button; select another colour with --tick instead");
    }
    return {
        tick ? FieldAction::Type::Tick : FieldAction::Type::Untick, std::string(field.name), {}};
}

FieldAction parseImport(const std::string& path, const std::string& typed) {
    if (path.empty()) {
        throw UsageError("--import needs a file name");
    }
    return {FieldAction::Type::Import, {}, path, typed};
}

bool isAction(const std::string& arg) {
    return arg == "--set" || arg == "--tick" || arg == "--untick" || arg == "--import";
}

// Switches of the whole run, taken anywhere among the actions.
bool isRunSwitch(const std::string& arg) {
    return arg == "--game-spelling" || arg == "--game-program" || arg == "--engine";
}

} // namespace

CliRequest parseCommandLine(const std::vector<std::string>& args) {
    // For callers whose arguments need no conversion: the same list serves as both.
    return parseCommandLine(args, args);
}

CliRequest parseCommandLine(const std::vector<std::string>& args,
                            const std::vector<std::string>& typedArgs) {
    CliRequest request;
    // Looked for before anything else and in any position, so help is given even when the rest of
    // the line is wrong.
    if (std::find(args.begin(), args.end(), "--help") != args.end()) {
        request.help = true;
        return request;
    }

    std::size_t i = 0;
    // Actions come first, in the order they are to be applied.
    while (i < args.size() && (isAction(args[i]) || isRunSwitch(args[i]))) {
        const std::string& option = args[i];
        if (option == "--game-spelling") {
            request.gameSpelling = true;
            ++i;
            continue;
        }
        // "--game-spelling" takes no value and was handled above. The others take the next word
        // whatever it looks like, even one starting with "--".
        if (i + 1 >= args.size()) {
            throw UsageError(option + " needs an argument");
        }
        const std::string& value = args[i + 1];
        if (option == "--game-program") {
            request.gameProgram = value;
        } else if (option == "--engine") {
            request.engine = gameEngineFromKey(value);
            if (!request.engine) {
                throw UsageError("unknown engine '" + value + "'; the engines are " +
                                 gameEngineKeyList());
            }
            request.gameSpelling = true;
        } else if (option == "--set") {
            request.actions.push_back(parseSet(value));
        } else if (option == "--import") {
            // at() throws if typedArgs is shorter than args, where plain indexing would read past
            // its end.
            request.actions.push_back(parseImport(value, typedArgs.at(i + 1)));
        } else {
            request.actions.push_back(parseTick(option, value));
        }
        i += 2;
    }

    if (i >= args.size()) {
        throw UsageError("no command given");
    }
    const CliCommand* command = findCliCommand(args[i]);
    if (command == nullptr) {
        throw UsageError("unknown command '" + args[i] + "'");
    }
    request.command = args[i];
    ++i;

    // After the command: -o FILE and the command's own switches.
    for (; i < args.size(); ++i) {
        // A copy, because the value may be joined to it below while args stays unchanged.
        std::string arg = args[i];
        // "--format tsv" is the same switch as "--format=tsv".
        const bool takesValue =
            arg.rfind("--", 0) == 0 && arg.find('=') == std::string::npos &&
            std::any_of(command->flags.begin(), command->flags.end(),
                        [&arg](std::string_view f) { return f.rfind(arg + "=", 0) == 0; });
        // The command's own table decides this: a listed "--format=tsv" starts with "--format=",
        // so "--format" takes the next word, while "--merge", listed without "=", does not. The
        // joined text must still equal a listed switch, so "--format xml" ends as an unexpected
        // argument.
        if (takesValue) {
            if (i + 1 >= args.size()) {
                throw UsageError(arg + " needs a value");
            }
            arg += "=" + args[++i];
        }
        if (arg == "-o" && command->acceptsOutputFile) {
            if (request.outputFile) {
                throw UsageError("-o given more than once");
            }
            if (i + 1 >= args.size() || args[i + 1].empty()) {
                throw UsageError("-o needs a file name");
            }
            // Moves on to the file name; the loop's own step then goes past it.
            ++i;
            request.outputFile = OutputFile{typedArgs.at(i), args[i]};
        } else if (std::find(command->flags.begin(), command->flags.end(), arg) !=
                   command->flags.end()) {
            request.flags.push_back(arg);
        } else if (isAction(arg) || isRunSwitch(arg)) {
            // Known switches in the wrong place get their own message, which tells the player how
            // to mend the line.
            throw UsageError("'" + arg + "' must come before the command");
        } else {
            throw UsageError("unexpected argument '" + arg + "' after '" + request.command + "'");
        }
    }
    // Merging keeps the lines of a file the player has: there must be one to merge into.
    if (std::find(request.flags.begin(), request.flags.end(), "--merge") != request.flags.end() &&
        !request.outputFile) {
        throw UsageError("--merge needs -o FILE");
    }
    return request;
}

} // namespace setwright::cli
