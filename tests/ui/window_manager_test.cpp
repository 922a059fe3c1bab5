// The windows on a real X server under a window manager (openbox), where a window is active only
// when the window manager makes it so: what the offscreen platform cannot show.
#include "actions/app/program_layout.h"
#include "tests/ui/test_support.h"
#include "ui/custom_alias_window.h"
#include "ui/main_window.h"
#include "ui/qt_dialogs.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QWindow>

using namespace setwright;
using namespace setwright::test;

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
        QVERIFY(QTest::qWaitForWindowActive(&form));
        form.PageControl1->setCurrentIndex(3);
        QTest::mouseClick(form.Button5, Qt::LeftButton);
        QVERIFY(QTest::qWaitForWindowExposed(&windows.form3()));
        QVERIFY(QTest::qWaitForWindowActive(&windows.form3()));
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
        auto answer = [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal == nullptr || !modal->isVisible())
                return false;
            // Read once the window manager has shown it: before, it may not have its size yet.
            if (modal->windowHandle() == nullptr || !modal->windowHandle()->isExposed())
                return false;
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                error = box->frameGeometry();
                errorText = box->text();
                screen = box->screen()->availableGeometry();
                box->button(QMessageBox::Ok)->click();
                return true;
            }
            if (auto* edit = modal->findChild<QLineEdit*>(); edit && question.isNull()) {
                question = modal->frameGeometry();
                edit->setText(QStringLiteral("c:\\games\\x"));
                QTest::keyClick(edit, Qt::Key_Return);
            }
            return false;
        };
        QTimer timer;
        QElapsedTimer clock;
        clock.start();
        QObject::connect(&timer, &QTimer::timeout, [&] {
            // Give windows managed by openbox a moment to be placed before reading them.
            if (clock.elapsed() > 20000 || answer())
                timer.stop();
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
