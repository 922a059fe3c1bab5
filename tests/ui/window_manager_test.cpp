// The windows on a real X server under a window manager (openbox), where a window is active only
// when the window manager makes it so: what the offscreen platform cannot show.
#include "tests/ui/test_support.h"
#include "ui/custom_alias_window.h"
#include "ui/main_window.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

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
};

QTEST_MAIN(WindowManagerTest)
#include "window_manager_test.moc"
