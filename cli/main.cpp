#include <iostream>
#include <string>
#include <vector>

#ifdef _WIN32
#include "platform/windows_text.h"

#include <fcntl.h>
#include <io.h>
#endif

#include "cli/cli_app.h"
#include "cli/decimal_separator.h"

namespace {

int run(const std::vector<std::string>& args) {
    const char decimalSeparator = setwright::cli::systemDecimalSeparator();
    return setwright::cli::runCli(args, std::cout, std::cerr, decimalSeparator);
}

} // namespace

#ifdef _WIN32
// Windows hands the command line over in UTF-16; the program works in Windows-1252, so each
// argument is converted through that code page itself, not the console's or the system's.
int wmain(int argc, wchar_t** argv) {
    // The outputs carry their own CR LF; text mode would double the CR.
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) {
        std::string arg;
        if (!setwright::wideToAnsiExactly(argv[i], arg)) {
            std::cerr << "setwright-cli: argument " << i
                      << " holds a character that Windows-1252 cannot hold\n";
            return setwright::cli::kExitUsage;
        }
        args.push_back(std::move(arg));
    }
    return run(args);
}
#else
int main(int argc, char** argv) {
    return run(std::vector<std::string>(argv + 1, argv + argc));
}
#endif
