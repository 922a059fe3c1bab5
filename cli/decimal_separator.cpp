/*
 * Switches the process's LC_NUMERIC to the environment's locale and returns its decimal point, or
 * '.' when that fails or the point does not fit one char.
 */
#include "cli/decimal_separator.h"

#include <clocale>
#include <cstring>

namespace setwright::cli {

char systemDecimalSeparator() {
    if (std::setlocale(LC_NUMERIC, "") == nullptr) {
        return '.';
    }
    const std::lconv* conventions = std::localeconv();
    if (conventions == nullptr || conventions->decimal_point == nullptr ||
        std::strlen(conventions->decimal_point) != 1) {
        return '.';
    }
    return conventions->decimal_point[0];
}

} // namespace setwright::cli
