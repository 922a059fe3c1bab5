// Captions too wide for their place are drawn narrowed under a scale of the painter, in their
// control's own font: every caption of every page fits its place and runs into no other control,
// keeps its text, and no control but a choice box's list (and its edit while edited) takes a
// stretched font. The narrowing rule on its own is tested with a table.
#include "tests/ui/test_support.h"
#include "ui/fitted_font.h"
#include "ui/main_window.h"
#include "ui/main_window_pages.h"
#include "ui/narrowed_captions.h"
#include "ui/scaling.h"
#include "ui/text_codec.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QFontMetricsF>
#include <QTest>
#include <cmath>
#include <memory>

using namespace setwright;
using namespace setwright::test;
using setwright::ui::ControlKind;
using setwright::ui::TForm1;

namespace {

// A caption as it shows: a single "&" marks the shortcut letter, "&&" shows one.
QString shownText(QString text) {
    for (qsizetype at = text.indexOf(QLatin1Char('&')); at >= 0;
         at = text.indexOf(QLatin1Char('&'), at + 1))
        text.remove(at, 1);
    return text;
}

// How a control draws its caption: the stretch and where its caption starts and runs to.
struct DrawnCaption {
    int stretch = 100;
    QRectF place; // in the panel's coordinates, as wide as the narrowed caption
    int room = 0; // the widest the caption may be drawn
};

template <class Button>
DrawnCaption buttonCaption(const Button& button, QStyle::PixelMetric indicator,
                           QStyle::PixelMetric spacing, int visibleWidth) {
    const int inset = button.style()->pixelMetric(indicator) + button.style()->pixelMetric(spacing);
    const int stretch = button.drawnStretch();
    const qreal width =
        QFontMetricsF(button.font()).horizontalAdvance(button.text()) * stretch / 100;
    const QRect g = button.geometry();
    const qreal left = button.layoutDirection() == Qt::RightToLeft
                           ? g.left() + g.width() - inset - width
                           : g.left() + inset;
    return {stretch, QRectF(left, g.top(), width, g.height()), visibleWidth - inset};
}

} // namespace

class NarrowedCaptionsTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ProgramRun> run_;

    TForm1& form() { return run_->form(); }

    static DrawnCaption drawnCaption(QWidget* control, int visibleWidth) {
        if (auto* label = dynamic_cast<ui::NarrowedLabel*>(control)) {
            const int stretch = label->drawnStretch();
            const qreal width =
                QFontMetricsF(label->font()).horizontalAdvance(label->text()) * stretch / 100;
            const QRect g = label->geometry();
            return {stretch, QRectF(g.left(), g.top(), width, g.height()), g.width()};
        }
        if (auto* box = dynamic_cast<ui::NarrowedTickBox*>(control))
            return buttonCaption(*box, QStyle::PM_IndicatorWidth, QStyle::PM_CheckBoxLabelSpacing,
                                 visibleWidth);
        if (auto* radio = dynamic_cast<ui::NarrowedRadioButton*>(control))
            return buttonCaption(*radio, QStyle::PM_ExclusiveIndicatorWidth,
                                 QStyle::PM_RadioButtonLabelSpacing, visibleWidth);
        auto* button = dynamic_cast<ui::NarrowedPushButton*>(control);
        if (!button)
            return {};
        const int stretch = button->drawnStretch();
        const qreal width =
            QFontMetricsF(button->font()).horizontalAdvance(shownText(button->text())) * stretch /
            100;
        const QRect g = button->geometry();
        return {stretch, QRectF(g.center().x() - width / 2, g.top(), width, g.height()),
                g.width() - 4};
    }

private slots:
    void init() { run_ = std::make_unique<ProgramRun>(); }
    void cleanup() { run_.reset(); }

    void narrowingKeepsTheWidestSharedStretchThatFits_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<qreal>("roomShare"); // of the caption's full width
        QTest::addColumn<int>("stretch");
        QTest::newRow("fits") << "Set gamma correction" << 1.02 << 100;
        QTest::newRow("a hair too wide") << "Set gamma correction" << 0.97 << 92;
        QTest::newRow("between two stretches") << "Set gamma correction" << 0.80 << 76;
        QTest::newRow("just above a stretch") << "Syncing to monitor's refresh rate" << 0.685 << 68;
        QTest::newRow("narrower than the narrowest: the narrowest") << "Green" << 0.3 << 60;
        QTest::newRow("no caption") << "" << 0.5 << 100;
    }
    void narrowingKeepsTheWidestSharedStretchThatFits() {
        QFETCH(QString, caption);
        QFETCH(qreal, roomShare);
        QFETCH(int, stretch);
        const QFont font = ui::Scale(1.0).font(ui::kWindowFontPixels);
        const qreal full = QFontMetricsF(font).horizontalAdvance(caption);
        const int room = caption.isEmpty() ? 10 : static_cast<int>(std::floor(full * roomShare));
        QCOMPARE(ui::captionStretch(font, caption, room), stretch);
        // Drawn at that stretch, a caption that can fit does.
        if (stretch > 60)
            QVERIFY(full * stretch / 100 <= room + 0.5);
    }

    void everyCaptionFitsItsPlaceAndRunsIntoNoOtherControl() {
        int narrowed = 0;
        const auto& pages = ui::mainWindowPages();
        for (int index = 0; index < static_cast<int>(pages.size()); ++index) {
            const ui::PageTable& page = pages[static_cast<std::size_t>(index)];
            for (const auto& row : page.rows) {
                if (row.caption.empty() || row.width <= 0 || row.kind == ControlKind::ChoiceBox ||
                    row.kind == ControlKind::TextField)
                    continue;
                QWidget* control = form().control(row.name);
                QVERIFY2(control, row.name.data());
                QWidget* panel = form().Panel[index];
                // The caption shows whole: a neighbour starting inside the control covers the
                // rest of it (the radio buttons of the gamma colours).
                int visibleWidth = control->width();
                for (QObject* child : panel->children()) {
                    auto* other = qobject_cast<QWidget*>(child);
                    if (other && other != control && other->y() < control->geometry().bottom() &&
                        control->y() < other->geometry().bottom() && other->x() > control->x() &&
                        other->x() < control->x() + visibleWidth)
                        visibleWidth = other->x() - control->x();
                }
                const DrawnCaption caption = drawnCaption(control, visibleWidth);
                const QString where = QStringLiteral("%1 \"%2\" at stretch %3: %4 wide, room %5")
                                          .arg(row.name.data())
                                          .arg(ui::fromAnsi(row.caption))
                                          .arg(caption.stretch)
                                          .arg(caption.place.width())
                                          .arg(caption.room);
                // Its text and font are its own: the narrowing is in the drawing only.
                QCOMPARE(shownText(control->property("text").toString()),
                         ui::fromAnsi(row.caption));
                QCOMPARE(control->font().stretch(), QFont::AnyStretch);
                QVERIFY2(caption.place.width() <= caption.room + 0.5, qPrintable(where));
                narrowed += caption.stretch != 100;
                for (QObject* child : panel->children()) {
                    auto* other = qobject_cast<QWidget*>(child);
                    if (!other || other == control || other == form().Image[index])
                        continue;
                    QVERIFY2(
                        !caption.place.intersects(other->geometry()),
                        qPrintable(where + QStringLiteral(" runs into ") + other->objectName()));
                }
            }
        }
        // Some captions are narrowed at every resolution (the gamma colours' among them).
        QVERIFY(narrowed > 0);
    }

    void aNarrowedChoiceBoxEditTakesTheStretchedFontWhenEdited() {
        // The first narrowed choice box of the first page.
        ui::NarrowedLineEdit* edit = nullptr;
        QComboBox* box = nullptr;
        for (const auto& row : ui::mainWindowPages().front().rows) {
            auto* candidate = qobject_cast<QComboBox*>(form().control(row.name));
            if (!candidate)
                continue;
            auto* narrowed = dynamic_cast<ui::NarrowedLineEdit*>(candidate->lineEdit());
            QVERIFY(narrowed);
            if (narrowed->drawnStretch() != 100) {
                edit = narrowed;
                box = candidate;
                break;
            }
        }
        QVERIFY(edit);
        // At rest: drawn narrowed in the window's font, which is the box's but for its stretch.
        QCOMPARE(edit->font().stretch(), QFont::AnyStretch);
        QCOMPARE(box->font().stretch(), edit->drawnStretch());
        const QString shown = edit->text();
        QFocusEvent focusIn(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(edit, &focusIn);
        // Edited: laid out in the box's stretched font, in which the text fits.
        QCOMPARE(edit->drawnStretch(), 100);
        QCOMPARE(edit->font(), box->font());
        QCOMPARE(edit->text(), shown);
        QVERIFY(QFontMetrics(edit->font()).horizontalAdvance(shown) < edit->width());
    }

    void aNarrowedChoiceBoxEditShowingASelectionLaysItOutAsWell() {
        for (const auto& row : ui::mainWindowPages().front().rows) {
            auto* box = qobject_cast<QComboBox*>(form().control(row.name));
            auto* edit = box ? dynamic_cast<ui::NarrowedLineEdit*>(box->lineEdit()) : nullptr;
            if (!edit || edit->drawnStretch() == 100)
                continue;
            edit->selectAll();
            QCOMPARE(edit->drawnStretch(), 100);
            QCOMPARE(edit->font(), box->font());
            return;
        }
        QFAIL("no narrowed choice box on the first page");
    }
};

QTEST_MAIN(NarrowedCaptionsTest)
#include "narrowed_captions_test.moc"
