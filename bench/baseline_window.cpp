// The floor for start-up time and memory: a bare Qt Widgets window with a tab widget, quitting
// right after its first paint exactly as `setwright --quit-after-first-paint` does.
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QTabWidget>
#include <QTimer>

namespace {

class QuitAfterFirstPaint : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !done_) {
            done_ = true;
            QTimer::singleShot(0, qApp, &QApplication::quit);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool done_ = false;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QTabWidget window;
    for (const char* caption : {"One", "Two", "Three", "Four", "Five"})
        window.addTab(new QLabel(QString::fromLatin1(caption)), QString::fromLatin1(caption));
    window.resize(649, 510);
    QuitAfterFirstPaint quitter;
    window.installEventFilter(&quitter);
    window.show();
    return app.exec();
}
