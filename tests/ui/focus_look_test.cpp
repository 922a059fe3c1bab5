// The focus and the mouse show on the pages' own controls: a tick box, a radio button and a choice
// box look different with the focus and under the mouse, the change measured as a contrast of at
// least 3 to 1 between the pixels before and after.
#include "tests/ui/contrast.h"
#include "tests/ui/test_support.h"
#include "ui/main_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QTabWidget>
#include <QTest>
#include <algorithm>

using namespace setwright;
using namespace setwright::test;

namespace {

// The strongest change between two pictures of a control, pixel by pixel.
double strongestChange(const QImage& before, const QImage& after) {
    double strongest = 1.0;
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x)
            strongest = std::max(strongest, contrastRatio(before.pixel(x, y), after.pixel(x, y)));
    return strongest;
}

QImage pictureOf(QWidget* w) {
    return w->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

class FocusLookTest : public QObject {
    Q_OBJECT

private slots:
    void theFocusAndTheMouseShow_data() {
        QTest::addColumn<QString>("control");
        QTest::newRow("tick box") << "CheckBox4";
        QTest::newRow("tick box, box at right") << "CheckBox6";
        QTest::newRow("radio button") << "RadioButton2";
        QTest::newRow("choice box") << "ComboBox11";
    }

    void theFocusAndTheMouseShow() {
        QFETCH(QString, control);
        ProgramRun run;
        ui::TForm1& form = run.form();
        const std::string name = control.toStdString();
        form.PageControl1->setCurrentIndex(pageOf(name));
        QWidget* widget = form.control(name);
        QVERIFY(widget != nullptr);
        QApplication::processEvents();
        const QImage plain = pictureOf(widget);

        widget->setFocus(Qt::TabFocusReason);
        QVERIFY(widget->hasFocus());
        const double focus = strongestChange(plain, pictureOf(widget));
        form.PageControl1->tabBar()->setFocus(Qt::TabFocusReason);

        widget->setAttribute(Qt::WA_UnderMouse); // as the mouse entering it sets it
        const double hover = strongestChange(plain, pictureOf(widget));
        widget->setAttribute(Qt::WA_UnderMouse, false);

        QVERIFY2(focus >= 3.0, qPrintable(QStringLiteral("focus: %1").arg(focus)));
        QVERIFY2(hover >= 3.0, qPrintable(QStringLiteral("mouse: %1").arg(hover)));
    }
};

QTEST_MAIN(FocusLookTest)
#include "focus_look_test.moc"
