// The windows on a real X server under a window manager (openbox), where a window is active only
// when the window manager makes it so: what the offscreen platform cannot show.
#include "actions/app/program_layout.h"
#include "tests/ui/test_support.h"
#include "ui/custom_alias_window.h"
#include "ui/main_window.h"
#include "ui/qt_dialogs.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QWindow>

using namespace setwright;
using namespace setwright::test;

namespace {

// On a loaded machine the window manager places a window well after Qt shows it (and after it is
// exposed): a window is measured once it is more than 1x1 and has stayed the same over a few
// polls. What is measured is the window itself, not its frame: Qt reads the frame's margins once,
// and when it reads them while the window manager is still framing the window they stay wrong
// (a frame of 1x1 around a window of 594x94).
class SettledPlace {
public:
    // Whether window's place has settled; its place then is place().
    bool settled(QWidget* window) {
        const QRect now = window->geometry();
        if (window != window_ || now != place_) {
            window_ = window;
            place_ = now;
            samePolls_ = 0;
            return false;
        }
        return place_.width() > 1 && place_.height() > 1 && ++samePolls_ >= kSamePolls;
    }
    QRect place() const { return place_; }

private:
    static constexpr int kSamePolls = 3;
    QPointer<QWidget> window_;
    QRect place_;
    int samePolls_ = 0;
};

// How long the window manager may take to show a window on a loaded machine.
constexpr int kWindowManagerWait = 60000;

} // namespace

class WindowManagerTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X server with a window manager (with_window_manager.sh)");
    }

    // "Create your own alias" opens the window ready for typing: active, with the keyboard
    // focus in its text area, so the typed text does not go to the main window.
    void customAliasWindowOpensWithTheKeyboard() {
        TestHome home;
        RecordingDialogs dialogs;
        ProgramWindows windows(dialogs);
        ui::TForm1& form = windows.form1();
        QVERIFY(QTest::qWaitForWindowActive(&form, kWindowManagerWait));
        form.PageControl1->setCurrentIndex(3);
        QTest::mouseClick(form.Button5, Qt::LeftButton);
        QVERIFY(QTest::qWaitForWindowExposed(&windows.form3(), kWindowManagerWait));
        QVERIFY(QTest::qWaitForWindowActive(&windows.form3(), kWindowManagerWait));
        QCOMPARE(QApplication::focusWidget(), windows.form3().Memo1);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("bind x quit"));
        QCOMPARE(windows.form3().Memo1->toPlainText(), QStringLiteral("bind x quit"));
    }

    // The first start's question and the error that follows it (an install folder without the
    // clip) both come up in the middle of the screen, before the main window shows.
    void theFirstStartsErrorIsCentredLikeTheQuestion() {
        TestHome home;
        ui::QtDialogs dialogs;
        GammaStore gamma;
        QRect question;
        QRect error;
        QString errorText;
        QRect screen;
        SettledPlace settling;
        auto answer = [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal == nullptr || !modal->isVisible())
                return false;
            // Read once the window manager has shown it, at its own place and size.
            if (modal->windowHandle() == nullptr || !modal->windowHandle()->isExposed() ||
                !settling.settled(modal))
                return false;
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                error = settling.place();
                errorText = box->text();
                screen = box->screen()->availableGeometry();
                box->button(QMessageBox::Ok)->click();
                return true;
            }
            if (auto* edit = modal->findChild<QLineEdit*>(); edit && question.isNull()) {
                question = settling.place();
                edit->setText(QStringLiteral("c:\\games\\x"));
                QTest::keyClick(edit, Qt::Key_Return);
            }
            return false;
        };
        QTimer timer;
        QElapsedTimer clock;
        clock.start();
        QObject::connect(&timer, &QTimer::timeout, [&] {
            if (answer()) {
                timer.stop();
            } else if (clock.elapsed() > kWindowManagerWait) {
                // The test fails on what it missed instead of waiting for ever on a dialog.
                if (auto* up = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                    up->reject();
            }
        });
        timer.start(200);
        ProgramServices services(programHostLayout());
        StoredState stored(*services.registry);
        ui::TForm1 form(dialogs, gamma, services, stored);
        timer.stop();
        QCOMPARE(errorText, QStringLiteral("Cannot open AVI."));
        QVERIFY(!question.isNull());
        const auto offCentre = [&screen](const QRect& frame) {
            return (frame.center() - screen.center()).manhattanLength();
        };
        // Qt centres a dialog before the window manager adds its frame: some pixels off.
        const auto where = [&screen](const QRect& frame) {
            return QStringLiteral("%1,%2 %3x%4 on %5x%6")
                .arg(frame.x())
                .arg(frame.y())
                .arg(frame.width())
                .arg(frame.height())
                .arg(screen.width())
                .arg(screen.height());
        };
        QVERIFY2(offCentre(question) <= 80, qPrintable(where(question)));
        QVERIFY2(offCentre(error) <= 80, qPrintable(where(error)));
    }
};

QTEST_MAIN(WindowManagerTest)
#include "window_manager_test.moc"
