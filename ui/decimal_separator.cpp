/*
 * Cuts the locale's decimal point to one character before conversion; a German locale gives ','.
 */
#include "ui/decimal_separator.h"

#include "ui/text_codec.h"

#include <QLocale>
#include <string>

namespace setwright::ui {

char systemDecimalSeparator() {
    const std::string point = toAnsi(QLocale::system().decimalPoint().left(1));
    return point.empty() ? '.' : point.front();
}

} // namespace setwright::ui
