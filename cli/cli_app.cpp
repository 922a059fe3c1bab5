#include "cli/cli_app.h"

#include "actions/app/program_layout.h"
#include "actions/app/program_services.h"
#include "cli/apply_actions.h"
#include "cli/commands.h"
#include "cli/parse_command_line.h"
#include "cli/usage_error.h"
#include "generators/output_buffers.h"
#include "model/app_error.h"
#include "model/gamma_store.h"
#include "model/option_values.h"

#include <exception>

namespace setwright::cli {
namespace {

// What a command printed reaches its reader only once flushed; a full disk or a closed pipe shows
// there, and a command whose output was lost has not succeeded, whatever it did besides.
int checkedFlush(std::ostream& out, std::ostream& err, int status) {
    out.flush();
    if (out)
        return status;
    err << withDisplayStop(kStandardOutputError) << '\n';
    return kExitFailedCheck;
}

int runRequest(const std::vector<std::string>& typedArgs, std::ostream& out, std::ostream& err,
               char decimalSeparator, std::string (*argumentToAnsi)(std::string_view)) {
    std::vector<std::string> args = typedArgs;
    if (argumentToAnsi != nullptr)
        for (std::string& arg : args)
            arg = argumentToAnsi(arg);
    CliRequest request;
    try {
        request = parseCommandLine(args, typedArgs);
    } catch (const UsageError& error) {
        err << "setwright-cli: " << error.what() << "\n"
            << "Try 'setwright-cli --help' for more information.\n";
        return kExitUsage;
    }
    if (request.help) {
        out << helpText();
        return checkedFlush(out, err, kExitOk);
    }

    // Every run starts as the program does: defaults, empty gamma store, fresh buffers.
    OptionValues options;
    GammaStore gamma;
    OutputBuffers buffers;
    std::string ownAliases; // what the custom-alias window would hold
    int status = kExitOk;
    try {
        // The environment is read here, once: the commands are handed what they work with.
        ProgramServices services(programHostLayout());
        StoredState stored(*services.registry);
        if (applyActions(services.layout, request.actions, options, gamma, ownAliases,
                         decimalSeparator, err)) {
            status = kExitFailedCheck;
        }
        CliContext context{options,
                           gamma,
                           buffers,
                           request.flags,
                           request.outputFile,
                           out,
                           err,
                           decimalSeparator,
                           request.engine         ? request.engine
                           : request.gameSpelling ? std::optional<GameEngine>(kDefaultGameEngine)
                                                  : std::nullopt,
                           request.gameProgram,
                           ownAliases,
                           services,
                           stored};
        const CliCommand* command = findCliCommand(request.command);
        if (command->run(context) != kExitOk) {
            status = kExitFailedCheck;
        }
    } catch (const AppError& error) {
        err << withDisplayStop(error.what()) << '\n';
        status = kExitFailedCheck;
    }
    return checkedFlush(out, err, status);
}

} // namespace

int runCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
           char decimalSeparator, std::string (*argumentToAnsi)(std::string_view)) {
    try {
        return runRequest(args, out, err, decimalSeparator, argumentToAnsi);
    } catch (const std::exception& error) {
        // Out of memory and the like: shown like the program's own errors, never an abort.
        err << withDisplayStop(error.what()) << '\n';
        return kExitFailedCheck;
    }
}

} // namespace setwright::cli
