#include "ui/app_start.h"

#include "ui/on_screen.h"

#include <QEvent>
#include <QFont>
#include <QFontDatabase>
#include <QProxyStyle>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <exception>

namespace setwright::ui {
namespace {

// Watches one window for an event and ends the event loop once after it.
class QuitOnEvent final : public QObject {
public:
    QuitOnEvent(QEvent::Type type, QObject* parent) : QObject(parent), type_(type) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == type_ && !done_) {
            done_ = true;
            // Queued: the window finishes its own handling of the event first.
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QEvent::Type type_;
    bool done_ = false;
};

// Hints show after half a second of rest (the main window shows each for two and a half).
class HintTimingStyle final : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_ToolTip_WakeUpDelay)
            return 500;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

SetwrightApplication::SetwrightApplication(int& argc, char** argv) : QApplication(argc, argv) {
    // The application title reaches the player as the window and message box captions. It is not
    // set as Qt's display name: on X11 Qt would append that to every other window's caption
    // (the output window's "Setwright for Quake2").
    setApplicationName(QStringLiteral("setwright"));
    // Lets the desktop match the windows with the installed launcher and its icon.
    setDesktopFileName(QStringLiteral(SETWRIGHT_APP_ID));
    setStyle(new HintTimingStyle); // the application owns it
}

bool SetwrightApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "setwright: unhandled error in an event handler: %s\n", e.what());
    } catch (...) {
        std::fprintf(stderr, "setwright: unhandled error in an event handler\n");
    }
    return false;
}

void quitWhenClosed(QWidget& mainWindow) {
    mainWindow.installEventFilter(new QuitOnEvent(QEvent::Close, &mainWindow));
}

void quitAfterFirstPaint(QWidget& window) {
    window.installEventFilter(new QuitOnEvent(QEvent::Paint, &window));
}

void useStandInFonts() {
    const QString layoutFont = QStringLiteral("MS Sans Serif");
    // The installed families are listed once the font database is loaded; hasFamily() would also
    // run the family through fontconfig's alias rules, which costs more than the whole list.
    if (!QFont::substitutes(layoutFont).isEmpty() ||
        QFontDatabase::families().contains(layoutFont, Qt::CaseInsensitive))
        return;
    QFont::insertSubstitutions(layoutFont,
                               {QStringLiteral("DejaVu Sans Condensed"),
                                QStringLiteral("Liberation Sans Narrow"),
                                QStringLiteral("Arial Narrow"), QStringLiteral("DejaVu Sans")});
}

void centreOnScreen(QWidget& window) {
    QScreen* screen = window.screen();
    if (!screen)
        return;
    QRect frame = window.frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window.move(frame.topLeft());
    keepOnScreen(window);
    keepOnScreenOnceFramed(window);
}

} // namespace setwright::ui
