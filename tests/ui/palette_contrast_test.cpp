// Every page and window reads under a light, a dark and a high-contrast desktop palette: the text
// of each control stands out from what lies behind it by a contrast ratio of at least 4.5 to 1,
// measured on the drawn pixels (the colour most of the control's text area shows against the
// pixel that differs most from it, a glyph's core).
#include "generators/generators.h"
#include "tests/ui/contrast.h"
#include "tests/ui/test_support.h"
#include "ui/custom_alias_window.h"
#include "ui/main_window.h"
#include "ui/output_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
#include <memory>

using namespace setwright;
using namespace setwright::test;

namespace {

// The least ratio that WCAG asks of normal-sized text at level AA.
constexpr double kLeastContrast = 4.5;

// The background is the colour most pixels of the area show; the text, the pixel that stands
// out from it the most.
double textContrast(const QImage& area) {
    QHash<QRgb, int> counts;
    // Setting the alpha bits makes pixels that differ in alpha alone count as one colour.
    for (int y = 0; y < area.height(); ++y)
        for (int x = 0; x < area.width(); ++x)
            ++counts[area.pixel(x, y) | 0xff000000u];
    QRgb background = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            background = it.key();
        }
    // 1.0 is the ratio of a colour to itself. An area of a single colour, with no text drawn or
    // with text in the background's colour, therefore stays at 1.0 and fails the limit. The
    // blended pixels at a glyph's edge lie closer to the background and lose to its core.
    double best = 1.0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        best = std::max(best, contrastRatio(background, it.key()));
    return best;
}

QPalette darkPalette() {
    QPalette p;
    const QColor window(0x35, 0x35, 0x35), base(0x2a, 0x2a, 0x2a), text(0xee, 0xee, 0xee);
    // Without a group, setColor sets the active, inactive and disabled colours together. The two
    // Disabled lines at the end must therefore stay after the general ones, or they would be
    // overwritten.
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, window);
    p.setColor(QPalette::ToolTipBase, base);
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::PlaceholderText, QColor(0xa0, 0xa0, 0xa0));
    p.setColor(QPalette::Button, window);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::Light, QColor(0x50, 0x50, 0x50));
    p.setColor(QPalette::Midlight, QColor(0x45, 0x45, 0x45));
    p.setColor(QPalette::Mid, QColor(0x25, 0x25, 0x25));
    p.setColor(QPalette::Dark, QColor(0x20, 0x20, 0x20));
    p.setColor(QPalette::Shadow, Qt::black);
    p.setColor(QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
    p.setColor(QPalette::HighlightedText, Qt::black);
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(0x80, 0x80, 0x80));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x80, 0x80, 0x80));
    return p;
}

// A high-contrast black scheme: white on black, cyan selection.
QPalette highContrastPalette() {
    QPalette p;
    for (const auto role :
         {QPalette::Window, QPalette::Base, QPalette::AlternateBase, QPalette::Button,
          QPalette::ToolTipBase, QPalette::Dark, QPalette::Mid, QPalette::Shadow})
        p.setColor(role, Qt::black);
    for (const auto role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::ToolTipText,
          QPalette::Light, QPalette::Midlight, QPalette::PlaceholderText})
        p.setColor(role, Qt::white);
    p.setColor(QPalette::Highlight, QColor(0x1a, 0xeb, 0xff));
    p.setColor(QPalette::HighlightedText, Qt::black);
    // After the white roles for the same reason as in the dark palette: a later call without a
    // group would replace it.
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(0x3f, 0xf2, 0x3f));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x3f, 0xf2, 0x3f));
    return p;
}

// Climbs to the nearest ancestor with a name of its own, passing over Qt's inner widgets, whose
// names start with "qt_". The edit field inside a choice box is thus reported under the box's
// name.
QString nameOf(const QWidget* w) {
    for (; w != nullptr; w = w->parentWidget())
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")))
            return w->objectName();
    return QStringLiteral("?");
}

struct Measured {
    QString control;
    double ratio = 0;
};

// The areas of a window's controls where their text is drawn, in the window's coordinates.
QList<std::pair<QString, QRect>> textAreas(QWidget& window) {
    QList<std::pair<QString, QRect>> areas;
    // Each caller passes a rectangle in the control's own coordinates; it is moved into the
    // window's here because the picture is taken of the whole window.
    const auto add = [&](const QWidget* w, const QRect& local, const QString& name) {
        areas.append({name, QRect(w->mapTo(&window, local.topLeft()), local.size())});
    };
    for (QWidget* w : window.findChildren<QWidget*>()) {
        // Asks whether the control would show if the window did. This leaves out the controls of
        // pages not in front, yet still works for a window that is itself hidden, as the output
        // window is once it has closed.
        if (!w->isVisibleTo(&window))
            continue;
        // A label without text, such as one that holds a picture, has nothing to read and would
        // only spoil the result.
        if (auto* label = qobject_cast<QLabel*>(w); label && !label->text().isEmpty()) {
            add(label, label->rect(), nameOf(label));
        } else if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
            auto* button = static_cast<QAbstractButton*>(w);
            // The style gives the part beside the box or circle. Measuring the whole control would
            // let the mark's strong outline pass for text. initFrom does not fill in the text, so
            // that is set separately.
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            const bool radio = qobject_cast<QRadioButton*>(w) != nullptr;
            add(button,
                button->style()->subElementRect(radio ? QStyle::SE_RadioButtonContents
                                                      : QStyle::SE_CheckBoxContents,
                                                &option, button),
                nameOf(button));
        } else if (auto* push = qobject_cast<QPushButton*>(w)) {
            // Three pixels are cut from each side so that the button's frame is not taken for its
            // text.
            add(push, push->rect().adjusted(3, 3, -3, -3), nameOf(push));
        } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            // An empty field would measure 1.0, so it gets sample text. This changes the window,
            // which is why measure calls the function once before it takes the picture.
            if (edit->text().isEmpty())
                edit->setText(QStringLiteral("Wy 90"));
            // The edit field inside a choice box is measured whole; a field standing alone loses
            // three pixels at each side, where its frame is drawn.
            const bool inBox = qobject_cast<QComboBox*>(edit->parentWidget()) != nullptr;
            add(edit, inBox ? edit->rect() : edit->rect().adjusted(3, 3, -3, -3), nameOf(edit));
        } else if (auto* list = qobject_cast<QListWidget*>(w)) {
            list->setCurrentRow(-1); // the selection is the desktop's own pair of colours
            // The viewport leaves out the frame and the scroll bars, whose colours say nothing
            // about the text.
            add(list->viewport(), list->viewport()->rect(), nameOf(list));
        } else if (auto* text = qobject_cast<QPlainTextEdit*>(w)) {
            add(text->viewport(), text->viewport()->rect(), nameOf(text));
        } else if (auto* tabs = qobject_cast<QTabBar*>(w)) {
            for (int i = 0; i < tabs->count(); ++i)
                add(tabs, tabs->tabRect(i).adjusted(2, 3, -2, -1),
                    QStringLiteral("tab ") + tabs->tabText(i));
        }
    }
    return areas;
}

QList<Measured> measure(QWidget& window, const QString& where) {
    // Lets pending events, such as those of a changed page or palette, take effect before the
    // picture is taken.
    QApplication::processEvents();
    (void)textAreas(window); // fills the empty fields first
    const QImage picture = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QList<Measured> results;
    // QImage::copy fills whatever lies outside the picture with zeros, which would count as black
    // pixels, so each area is first cut to the picture.
    for (const auto& [name, area] : textAreas(window))
        results.append({where + QStringLiteral(": ") + name,
                        textContrast(picture.copy(area.intersected(picture.rect())))});
    return results;
}

} // namespace

class PaletteContrastTest : public QObject {
    Q_OBJECT

private slots:
    // The palette belongs to the whole application, so it is put back after each row, whether the
    // row passed or failed.
    void cleanup() { QApplication::setPalette(QApplication::style()->standardPalette()); }

    void everyControlReadsUnderThePalette_data() {
        QTest::addColumn<QPalette>("palette");
        QTest::newRow("light") << QApplication::style()->standardPalette();
        QTest::newRow("dark") << darkPalette();
        QTest::newRow("high contrast") << highContrastPalette();
    }

    void everyControlReadsUnderThePalette() {
        QFETCH(QPalette, palette);
        // Set before ProgramRun exists, so the windows are created under this palette.
        QApplication::setPalette(palette);
        ProgramRun run;
        ui::TForm1& form = run.form();
        QList<Measured> results;
        // Each page is brought to the front before it is measured, since textAreas skips the
        // controls of the pages behind.
        for (int page = 0; page < form.PageControl1->count(); ++page) {
            form.PageControl1->setCurrentIndex(page);
            results += measure(form, form.PageControl1->tabText(page));
        }
        ui::TForm2& output = run.windows().form2();
        // Ticked before the three make calls below, which read the form's options.
        for (const char* tick : {"CheckBox1", "CheckBox2", "CheckBox3"})
            qobject_cast<QAbstractButton*>(form.control(tick))->setChecked(true);
        makeThreeDfxBlock(form.options(), run.windows().gamma, output.buffers());
        makeConsoleBlock(form.options(), output.buffers());
        makeAliasBlocks(form.options(), output.buffers());
        // Arranged before showModal, which does not return until the window is closed.
        closeWhenShown(output);
        output.showModal(); // shows the lines
        results += measure(output, QStringLiteral("output window"));
        ui::TForm3& custom = run.windows().form3();
        // textAreas puts sample text into empty line edits but not into text areas, so this one
        // needs a line of its own to have something to measure.
        custom.Memo1->setPlainText(QStringLiteral("bind F5 \"say Hello all\""));
        results += measure(custom, QStringLiteral("custom-alias window"));

        // Guards against a pass in which hardly any control was found. It also makes sure that the
        // smallest element taken next exists.
        QVERIFY(results.size() > 100);
        const auto worst = std::ranges::min_element(results, {}, &Measured::ratio);
        qInfo("worst contrast %.2f:1 (%s) of %lld controls", worst->ratio,
              qPrintable(worst->control), static_cast<long long>(results.size()));
        // Logs every control below the limit first, because QVERIFY2 in the loop after it stops at
        // the first one.
        for (const Measured& m : results)
            if (m.ratio < kLeastContrast)
                qWarning("%s: %.2f:1", qPrintable(m.control), m.ratio);
        for (const Measured& m : results)
            QVERIFY2(m.ratio >= kLeastContrast,
                     qPrintable(QStringLiteral("%1: %2:1").arg(m.control).arg(m.ratio, 0, 'f', 2)));
    }
};

QTEST_MAIN(PaletteContrastTest)
#include "palette_contrast_test.moc"
