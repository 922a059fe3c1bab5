/*
 * Fits a window's frame into a screen's available area in up to two passes. Before showing,
 * keepOnScreen works from an estimated frame, which likelyFrame measures on a window already
 * visible. keepOnScreenOnceFramed then leaves an event filter on the window that repeats the fit
 * with the real frame and removes itself.
 */
#include "ui/on_screen.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace setwright::ui {

QPoint keptInside(const QRect& frame, const QRect& available) {
    // The near edge is applied last and so wins: in an area from 0 to 1000, size 400 at 700 goes
    // to 600, while size 1200 gives -200 and ends at 0.
    const auto axis = [](int start, int size, int areaStart, int areaSize) {
        return std::max(areaStart, std::min(start, areaStart + areaSize - size));
    };
    return {axis(frame.left(), frame.width(), available.left(), available.width()),
            axis(frame.top(), frame.height(), available.top(), available.height())};
}

void keepOnScreen(QWidget& window, const QMargins& frame) {
    // Equal frame and inner geometry counts as no frame yet, so the margins are added to the size;
    // pos() is already the frame's corner.
    const QRect shown = window.isVisible() && window.frameGeometry() != window.geometry()
                            ? window.frameGeometry()
                            : QRect(window.pos(), window.size().grownBy(frame));
    const QScreen* screen = QGuiApplication::screenAt(shown.center());
    if (screen == nullptr)
        screen = window.screen();
    if (screen == nullptr)
        return;
    const QPoint corner = keptInside(shown, screen->availableGeometry());
    if (corner != shown.topLeft())
        window.move(window.pos() + (corner - shown.topLeft()));
}

namespace {

// The watcher's object name: it has no meta-object of its own, so it is found by name, not type.
constexpr const char* kFrameWatchName = "setwright-frame-watch";

// Waits for the window's first frame; goes with it.
class FrameWatch final : public QObject {
public:
    explicit FrameWatch(QWidget& window) : QObject(&window), window_(window) {
        setObjectName(QLatin1String(kFrameWatchName));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (watched == &window_ && (type == QEvent::Move || type == QEvent::Show) &&
            window_.isVisible() && window_.frameGeometry() != window_.geometry()) {
            keepOnScreen(window_);
            // Deferred, because this object is still running its own filter.
            deleteLater();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget& window_;
};

} // namespace

void keepOnScreenOnceFramed(QWidget& window) {
    // A watcher still waiting is kept, so repeated calls don't stack filters.
    if (window.findChild<QObject*>(QLatin1String(kFrameWatchName), Qt::FindDirectChildrenOnly) ==
        nullptr)
        window.installEventFilter(new FrameWatch(window));
}

QMargins likelyFrame() {
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible() || window->windowType() != Qt::Window)
            continue;
        const QRect frame = window->frameGeometry();
        const QRect inside = window->geometry();
        // With the frame's top at 100 and the inside's at 130, the top margin is 30.
        return {inside.left() - frame.left(), inside.top() - frame.top(),
                frame.right() - inside.right(), frame.bottom() - inside.bottom()};
    }
    return {};
}

} // namespace setwright::ui
