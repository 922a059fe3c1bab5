#include "cli/locale_arguments.h"
#include "platform/ansi_text.h"

#include <clocale>
#include <langinfo.h>

namespace setwright::cli {

void useLocaleEncoding() {
    std::setlocale(LC_CTYPE, "");
}

std::string argumentToAnsi(std::string_view typed) {
    return encodedToAnsi(typed, nl_langinfo(CODESET));
}

} // namespace setwright::cli
