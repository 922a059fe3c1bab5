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
#include "cli/locale_arguments.h"
#include "platform/process_setup.h"

namespace {

// args as typed: the locale's encoding, UTF-8 on Windows; each is converted once, on the way in.
int run(const std::vector<std::string>& args) {
    setwright::prepareProcess();
    setwright::cli::useLocaleEncoding();
    const char decimalSeparator = setwright::cli::systemDecimalSeparator();
    return setwright::cli::runCli(args, std::cout, std::cerr, decimalSeparator,
                                  &setwright::cli::argumentToAnsi);
}

} // namespace

#ifdef _WIN32
// Windows hands the command line over in UTF-16, passed on as UTF-8, which loses nothing: never
// through the console's or the system's code page.
int wmain(int argc, wchar_t** argv) {
    // The outputs carry their own CR LF; text mode would double the CR.
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i)
        args.push_back(setwright::wideToUtf8(argv[i]));
    return run(args);
}
#else
int main(int argc, char** argv) {
    return run(std::vector<std::string>(argv + 1, argv + argc));
}
#endif
