// Windows hands the command line over in UTF-16; wmain passes it on as UTF-8, which loses
// nothing, and each argument is converted once from there, through code page 1252 itself.
#include "cli/locale_arguments.h"
#include "platform/windows_text.h"

namespace setwright::cli {

void useLocaleEncoding() {}

std::string argumentToAnsi(std::string_view typed) {
    return wideToAnsi(utf8ToWide(typed));
}

std::filesystem::path pathAsTyped(std::string_view typed) {
    return std::filesystem::path(utf8ToWide(typed));
}

} // namespace setwright::cli
