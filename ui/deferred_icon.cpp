/*
 * Wraps a function that makes an icon in an icon engine, which calls it at the first request for a
 * picture or a size. The requests go through icon(), which makes the real icon once and keeps it
 * in a state shared by the engine's copies.
 */
#include "ui/deferred_icon.h"

#include <QIconEngine>
#include <QPainter>
#include <memory>
#include <utility>

namespace setwright::ui {
namespace {

class DeferredIconEngine final : public QIconEngine {
public:
    explicit DeferredIconEngine(std::function<QIcon()> make)
        : state_(std::make_shared<State>(State{std::move(make), {}, false})) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().pixmap(size, mode, state);
    }
    // The scale is dropped: the picture is asked for by size alone, as in pixmap().
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal) override {
        return icon().pixmap(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return icon().availableSizes(mode, state);
    }
    // Not null before it is made: an icon is promised, and asking must not make it.
    bool isNull() override { return false; }
    QString key() const override { return QStringLiteral("DeferredIconEngine"); }
    // Copies share the one icon, made once for all of them.
    QIconEngine* clone() const override { return new DeferredIconEngine(*this); }

private:
    struct State {
        // Kept after use, so whatever it captures lives until the last copy of the engine is gone.
        std::function<QIcon()> make;
        QIcon icon;
        // A flag of its own, because make may return a null icon, which must not be made again at
        // every request.
        bool made;
    };

    const QIcon& icon() {
        if (!state_->made) {
            state_->icon = state_->make();
            // Set after make() has returned: if that throws, the next request tries again.
            state_->made = true;
        }
        return state_->icon;
    }

    std::shared_ptr<State> state_;
};

} // namespace

QIcon deferredIcon(std::function<QIcon()> make) {
    return QIcon(new DeferredIconEngine(std::move(make))); // the icon owns its engine
}

} // namespace setwright::ui
