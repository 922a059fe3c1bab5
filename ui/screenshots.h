#pragma once
// Renders the windows to PNG files so that a person can look at them: the five pages of the main
// window, the output window with sample lines and the custom-alias window.
#include <QString>
#include <QStringList>

namespace setwright {
struct ProgramServices;
} // namespace setwright

namespace setwright::ui {

// Needs a running QApplication. Touches no stored state of the player: the main window's start-up
// is left out and the animation plays the clip from the services' home (made for a temporary
// folder). Returns the files written; throws AppError when a file cannot be written.
QStringList renderScreenshots(const QString& folder, ProgramServices& services);

} // namespace setwright::ui
