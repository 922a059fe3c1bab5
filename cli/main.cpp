#include <iostream>
#include <string>
#include <vector>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#include "cli/cli_app.h"
#include "cli/decimal_separator.h"
#include "cli/locale_arguments.h"
#include "platform/process_setup.h"

int main(int argc, char** argv) {
#ifdef _WIN32
    // The outputs carry their own CR LF; text mode would double the CR.
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    setwright::prepareProcess();
    setwright::cli::useLocaleEncoding();
    const char decimalSeparator = setwright::cli::systemDecimalSeparator();
    std::vector<std::string> args(argv + 1, argv + argc);
    return setwright::cli::runCli(args, std::cout, std::cerr, decimalSeparator,
                                  &setwright::cli::argumentToAnsi);
}
