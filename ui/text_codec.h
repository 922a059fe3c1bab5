#pragma once
// The one place where the window's Unicode text meets the program's Windows-1252 bytes.
#include <QString>
#include <string>
#include <string_view>

namespace setwright::ui {

// A character Windows-1252 cannot hold becomes '?', as an ANSI edit control stores it.
std::string toAnsi(const QString& text);
QString fromAnsi(std::string_view bytes);

} // namespace setwright::ui
