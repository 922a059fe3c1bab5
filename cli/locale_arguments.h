#pragma once
// Command-line arguments come in the locale's encoding and are converted once, on the way in.
#include <filesystem>
#include <string>
#include <string_view>

namespace setwright::cli {

// Takes the character encoding from the environment (LC_ALL, LC_CTYPE, LANG); call once at start.
void useLocaleEncoding();

// An argument as typed, in Windows-1252: a character Windows-1252 cannot hold becomes "?", as in
// the window; under the C locale the bytes stay as they are.
std::string argumentToAnsi(std::string_view typed);

// An argument as typed, as the name of a host file.
std::filesystem::path pathAsTyped(std::string_view typed);

} // namespace setwright::cli
