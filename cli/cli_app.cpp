#include "cli/cli_app.h"

#include "cli/apply_actions.h"
#include "cli/commands.h"
#include "cli/parse_command_line.h"
#include "cli/usage_error.h"
#include "generators/output_buffers.h"
#include "model/app_error.h"
#include "model/gamma_store.h"
#include "model/option_values.h"

namespace setwright::cli {

int runCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
           char decimalSeparator) {
    CliRequest request;
    try {
        request = parseCommandLine(args);
    } catch (const UsageError& error) {
        err << "setwright-cli: " << error.what() << "\n"
            << "Try 'setwright-cli --help' for more information.\n";
        return kExitUsage;
    }
    if (request.help) {
        out << helpText();
        out.flush();
        return kExitOk;
    }

    // Every run starts as the program does: defaults, empty gamma store, fresh buffers.
    OptionValues options;
    GammaStore gamma;
    OutputBuffers buffers;
    int status = kExitOk;
    try {
        if (applyActions(request.actions, options, gamma, decimalSeparator, err)) {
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
                           request.gameSpelling ? ConsoleSpelling::Game : ConsoleSpelling::Program};
        const CliCommand* command = findCliCommand(request.command);
        if (command->run(context) != kExitOk) {
            status = kExitFailedCheck;
        }
    } catch (const AppError& error) {
        err << withDisplayStop(error.what()) << '\n';
        status = kExitFailedCheck;
    }
    return status;
}

} // namespace setwright::cli
