#include "cli/locale_arguments.h"
#include "platform/ansi_text.h"

#include <clocale>
#include <langinfo.h>

namespace setwright::cli {

void useLocaleEncoding() {
    std::setlocale(LC_CTYPE, "");
}

std::filesystem::path pathAsTyped(std::string_view typed) {
    return std::filesystem::path(typed); // file names are the bytes as typed
}

std::string argumentToAnsi(std::string_view typed) {
    return encodedToAnsi(typed, nl_langinfo(CODESET));
}

} // namespace setwright::cli
