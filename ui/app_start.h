#pragma once
// The pieces of the program's start that main() puts together: the application object with its
// last-resort error logging, ending the program when the main window closes, and the start-up
// benchmark hook.
#include <QApplication>

class QWidget;

namespace setwright::ui {

class SetwrightApplication final : public QApplication {
public:
    SetwrightApplication(int& argc, char** argv);
    // Handlers run through guarded(), so nothing should get here; if something does, it is
    // written to stderr and the event is dropped, so no exception crosses Qt's event loop.
    bool notify(QObject* receiver, QEvent* event) override;
};

// Closing the main window ends the event loop, also while tool windows (the custom-alias window)
// are still visible.
void quitWhenClosed(QWidget& mainWindow);

// Ends the event loop right after the window's first paint (start-up measurements).
void quitAfterFirstPaint(QWidget& window);

// The windows are laid out for a narrow sans-serif font ("MS Sans Serif"); where it is missing, a
// condensed sans-serif stands in, so captions keep to their places. Safe to call more than once.
void useStandInFonts();

// Centres the window on its screen.
void centreOnScreen(QWidget& window);

} // namespace setwright::ui
