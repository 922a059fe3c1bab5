#pragma once
// The whole command line run, apart from the process: arguments in, bytes and messages out.
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace setwright::cli {

inline constexpr int kExitOk = 0;
inline constexpr int kExitFailedCheck = 1; // also any other error shown to the player
inline constexpr int kExitUsage = 2;

// Shown when what a command printed could not be written (a full disk, a closed pipe).
inline constexpr const char* kStandardOutputError = "Cannot write to standard output";

// args excludes the program name. argumentToAnsi turns an argument as typed (the locale's
// encoding) into Windows-1252; without it the arguments are taken as Windows-1252 already.
int runCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
           char decimalSeparator, std::string (*argumentToAnsi)(std::string_view) = nullptr);

// The text of --help.
std::string helpText();

} // namespace setwright::cli
