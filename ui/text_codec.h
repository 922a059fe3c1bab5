#pragma once
// The one place where the window's Unicode text meets the program's Windows-1252 bytes.
#include <QString>
#include <string>

namespace setwright::ui {

// A character Windows-1252 cannot hold becomes '?', as an ANSI edit control stores it.
std::string toAnsi(const QString& text);
QString fromAnsi(const std::string& bytes);

} // namespace setwright::ui
