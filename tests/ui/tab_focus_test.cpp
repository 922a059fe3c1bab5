// Under the Windows style, which draws a focus frame whenever a control has the focus, the page
// tab's focus frame lies around its caption, inside the tab's edges, and cuts no letter: the
// caption's pixels all lie within the frame's lines.
#include "tests/ui/test_support.h"
#include "ui/main_window.h"

#include <QApplication>
#include <QCursor>
#include <QImage>
#include <QStyleFactory>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

using namespace setwright;
using namespace setwright::test;

class TabFocusTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QStyle* windows = QStyleFactory::create(QStringLiteral("windows"));
        QVERIFY(windows != nullptr);
        QApplication::setStyle(windows);
    }

    void theFocusFrameLiesAroundTheCaption_data() {
        QTest::addColumn<int>("page");
        for (int page = 0; page < 5; ++page)
            QTest::newRow(qPrintable(QString::number(page))) << page;
    }

    void theFocusFrameLiesAroundTheCaption() {
        QFETCH(int, page);
        ProgramRun run;
        QTabBar* tabs = run.form().PageControl1->tabBar();
        run.form().PageControl1->setCurrentIndex(page);
        QCursor::setPos(run.form().mapToGlobal(run.form().rect().bottomRight())); // no tab hovered
        // Reached with the keyboard, as a player tabs to the page tabs.
        tabs->setFocus(Qt::TabFocusReason);
        run.form().setAttribute(Qt::WA_KeyboardFocusChange);
        QVERIFY(tabs->hasFocus());
        const QRect tab = tabs->tabRect(page);
        // All the tabs fit the bar (with fonts too wide for it, it scrolls the last ones away).
        QVERIFY2(tabs->rect().contains(tab), qPrintable(tabs->tabText(page)));
        const QImage focused = tabs->grab(tab).toImage().convertToFormat(QImage::Format_RGB32);
        run.form().PageControl1->currentWidget()->setFocus(Qt::OtherFocusReason);
        QVERIFY(!tabs->hasFocus());
        const QImage unfocused = tabs->grab(tab).toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(focused.size(), unfocused.size());
        // The caption: what differs from the tab's face without the focus, but its grey edges.
        // The frame: what the focus changes (the caption's colour too, so the frame's extent is
        // what reaches past the caption).
        const QRgb face = unfocused.pixel(unfocused.width() / 2, unfocused.height() - 2);
        QRect caption;
        QRect frame;
        for (int y = 0; y < focused.height(); ++y)
            for (int x = 0; x < focused.width(); ++x) {
                const QRgb before = unfocused.pixel(x, y);
                if (before != face && before != qRgb(0x8c, 0x8c, 0x8c))
                    caption |= QRect(x, y, 1, 1);
                if (focused.pixel(x, y) != before)
                    frame |= QRect(x, y, 1, 1);
            }
        QVERIFY2(!frame.isEmpty() && !caption.isEmpty(), qPrintable(tabs->tabText(page)));
        QVERIFY2(frame.left() < caption.left() && caption.right() < frame.right() &&
                     frame.top() < caption.top() && caption.bottom() < frame.bottom(),
                 qPrintable(QStringLiteral("%1: caption %2,%3 to %4,%5 in a frame %6,%7 to %8,%9")
                                .arg(tabs->tabText(page))
                                .arg(caption.left())
                                .arg(caption.top())
                                .arg(caption.right())
                                .arg(caption.bottom())
                                .arg(frame.left())
                                .arg(frame.top())
                                .arg(frame.right())
                                .arg(frame.bottom())));
    }
};

QTEST_MAIN(TabFocusTest)
#include "tab_focus_test.moc"
