// Every window lies wholly on the screen at 96, 120 and 192 pixels per inch on a 1920 x 1080
// screen (the test runs once on each): placed where it belongs (the main and custom-alias windows
// centred, the output window at 213, 215 scaled), then moved just enough to fit into the
// available area. The moving itself is checked against an area without a panel strip as well.
#include "tests/ui/test_support.h"
#include "ui/app_start.h"
#include "ui/custom_alias_window.h"
#include "ui/main_window.h"
#include "ui/on_screen.h"
#include "ui/output_window.h"
#include "ui/scaling.h"

#include <QScreen>
#include <QTest>
#include <QTimer>

using namespace setwright;
using namespace setwright::test;

namespace {

// On a desktop the window manager frames a window a moment after it shows (the offscreen
// platform draws no frames); the program then moves it once more if need be.
void waitForTheFrame(QWidget& window) {
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY(window.frameGeometry() != window.geometry());
    QTest::qWait(100); // its move
}

} // namespace

class WindowPlacementTest : public QObject {
    Q_OBJECT

private slots:
    void theScreenIsTheOneTested() {
        const QScreen* screen = QGuiApplication::primaryScreen();
        QCOMPARE(screen->geometry().size(), QSize(1920, 1080));
        QCOMPARE(screen->logicalDotsPerInchY(), qEnvironmentVariableIntValue("SETWRIGHT_TEST_DPI"));
    }

    void everyWindowIsWhollyOnTheScreen() {
        ProgramRun run;
        ui::TForm1& form = run.form();
        form.hide();
        ui::centreOnScreen(form); // as the program's start places it
        form.show();
        waitForTheFrame(form);
        const QRect available = form.screen()->availableGeometry();
        QVERIFY2(available.contains(form.frameGeometry()), "main window");

        ui::TForm2& output = run.windows().form2();
        const ui::Scale scale = ui::Scale::forWidget(output);
        QRect outputFrame;
        QTimer::singleShot(0, &output, [&] {
            waitForTheFrame(output);
            outputFrame = output.frameGeometry();
            output.close();
        });
        output.showModal();
        qInfo("available %d,%d %dx%d; output window frame %d,%d %dx%d", available.x(),
              available.y(), available.width(), available.height(), outputFrame.x(),
              outputFrame.y(), outputFrame.width(), outputFrame.height());
        QVERIFY2(available.contains(outputFrame), "output window");
        // Where it fits, at its own place; else moved up just enough.
        const QPoint place = available.topLeft() + QPoint(scale.px(213), scale.px(215));
        QCOMPARE(outputFrame.left(), place.x());
        if (place.y() + outputFrame.height() <= available.bottom() + 1)
            QCOMPARE(outputFrame.top(), place.y());
        else
            QCOMPARE(outputFrame.bottom(), available.bottom());

        ui::TForm3& custom = run.windows().form3();
        custom.showCustomAlias();
        QVERIFY(QTest::qWaitForWindowExposed(&custom));
        waitForTheFrame(custom);
        QVERIFY2(available.contains(custom.frameGeometry()), "custom-alias window");
    }

    void aFrameIsMovedJustEnoughToFit_data() {
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QPoint>("corner");
        const QRect aboveAPanel(0, 0, 1920, 1040); // a 40-pixel panel along the bottom
        QTest::newRow("inside stays")
            << QRect(341, 344, 1101, 709) << QRect(0, 0, 1920, 1080) << QPoint(341, 344);
        QTest::newRow("past the bottom")
            << QRect(341, 344, 1101, 740) << QRect(0, 0, 1920, 1080) << QPoint(341, 340);
        QTest::newRow("behind a panel")
            << QRect(341, 344, 1101, 709) << aboveAPanel << QPoint(341, 331);
        QTest::newRow("panel at the top")
            << QRect(100, 10, 400, 300) << QRect(0, 32, 1920, 1048) << QPoint(100, 32);
        QTest::newRow("past the right and left")
            << QRect(1800, 100, 300, 200) << QRect(0, 0, 1920, 1080) << QPoint(1620, 100);
        QTest::newRow("larger than the area keeps its title bar")
            << QRect(-50, -20, 2000, 1200) << aboveAPanel << QPoint(0, 0);
        QTest::newRow("second screen")
            << QRect(3700, 900, 400, 300) << QRect(1920, 0, 1920, 1080) << QPoint(3440, 780);
    }

    void aFrameIsMovedJustEnoughToFit() {
        QFETCH(QRect, frame);
        QFETCH(QRect, available);
        QFETCH(QPoint, corner);
        QCOMPARE(ui::keptInside(frame, available), corner);
    }
};

QTEST_MAIN(WindowPlacementTest)
#include "window_placement_test.moc"
