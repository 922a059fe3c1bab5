#include "cli/cli_app.h"
#include "cli/decimal_separator.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    const char decimalSeparator = setwright::cli::systemDecimalSeparator();
    std::vector<std::string> args(argv + 1, argv + argc);
    return setwright::cli::runCli(args, std::cout, std::cerr, decimalSeparator);
}
