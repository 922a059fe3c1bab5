// The main window's choice boxes as a player uses them: every drop-down list shows its choices
// whole, and typing or pasting is held to the box's typing limit the way a Windows edit control
// holds it. Run at 96 and at 120 pixels per inch.
#include "model/option_catalogue.h"
#include "tests/ui/contrast.h"
#include "tests/ui/test_support.h"
#include "ui/main_window.h"
#include "ui/text_codec.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTabWidget>
#include <QTest>
#include <memory>

using namespace setwright;
using namespace setwright::test;

// Drives the editable choice boxes of a complete main window with real focus, keys, clipboard and
// popups, and reads back the text or measures the drawn list. init builds a new program run before
// each test and each data row, and cleanup destroys it, so no typed text or dialog carries over.
// Most tests reach their box through focusedBox, which turns to the right page first; the width
// test walks the option catalogue instead. Expected texts in the data rows start from each box's
// default text, so a changed default or typing limit changes them too.
class ChoiceBoxTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ProgramRun> run_;

    // Valid only between init and cleanup, while run_ holds a program.
    ui::TForm1& form() { return run_->form(); }

    // The box on its page, with the focus in it, as after a click into its text.
    QComboBox* focusedBox(const QString& name) {
        const std::string field = name.toStdString();
        // The page has to be turned first: a control on a hidden page cannot take the keyboard
        // focus.
        form().PageControl1->setCurrentIndex(pageOf(field));
        // The cast gives null for an unknown name as well as for a control that is no choice box,
        // so callers check the result.
        auto* box = qobject_cast<QComboBox*>(form().control(field));
        if (box) {
            // Focus that arrives by Tab would select the whole text, and the next key would
            // replace it. The mouse reason and the deselect leave a plain cursor, so keys insert.
            box->setFocus(Qt::MouseFocusReason);
            box->lineEdit()->deselect();
        }
        return box;
    }

private slots:
    void init() { run_ = std::make_unique<ProgramRun>(); }
    // A long list's scroll thumb stands out from its groove: a contrast of 3 to 1 at least,
    // measured on the drawn scroll bar.
    void theScrollThumbCanBeSeen() {
        QComboBox* box = focusedBox(QStringLiteral("ComboBox11"));
        // With no more choices than fit in the list there would be no scroll bar to measure.
        QVERIFY(box != nullptr && box->count() > box->maxVisibleItems());
        box->showPopup();
        QScrollBar* bar = box->view()->verticalScrollBar();
        QTRY_VERIFY(bar->isVisible());
        // At the top of its range the thumb leaves free groove below it, which is the part
        // measured as SC_ScrollBarAddPage.
        bar->setValue(bar->minimum());
        QStyleOptionSlider option;
        // The style needs the bar's range, position and page step to place the thumb. They are
        // copied by hand because the scroll bar's own initStyleOption is protected.
        option.initFrom(bar);
        option.orientation = bar->orientation();
        option.minimum = bar->minimum();
        option.maximum = bar->maximum();
        option.sliderPosition = bar->value();
        option.sliderValue = bar->value();
        option.pageStep = bar->pageStep();
        option.singleStep = bar->singleStep();
        option.subControls = QStyle::SC_All;
        const QRect thumb = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option,
                                                         QStyle::SC_ScrollBarSlider, bar);
        const QRect groove = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option,
                                                          QStyle::SC_ScrollBarAddPage, bar);
        QVERIFY(!thumb.isEmpty() && !groove.isEmpty());
        const QImage picture = bar->grab().toImage();
        const double contrast =
            contrastRatio(picture.pixel(thumb.center()), picture.pixel(groove.center()));
        QVERIFY2(contrast >= 3.0, qPrintable(QString::number(contrast)));
        box->hidePopup();
    }

    void cleanup() { run_.reset(); }

    // The open list marks the choice the box shows, not the first item nor the last one picked.
    void anOpenListHighlightsTheChoiceTheBoxShows_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("highlighted");
        QTest::newRow("mouse speed default") << "ComboBox22"
                                             << ""
                                             << "0.022";
        QTest::newRow("field of view default") << "ComboBox11"
                                               << ""
                                               << "90";
        QTest::newRow("gamma default") << "ComboBox7"
                                       << ""
                                       << "1.00";
        QTest::newRow("texture mode default") << "ComboBox16"
                                              << ""
                                              << "gl_linear_mipmap_nearest";
        QTest::newRow("typed choice") << "ComboBox11"
                                      << "150"
                                      << "150";
        // 95 is not among the choices, so the list has no current item; the data of an invalid
        // index reads as an empty string.
        QTest::newRow("typed text that is no choice") << "ComboBox11"
                                                      << "95"
                                                      << "";
    }

    void anOpenListHighlightsTheChoiceTheBoxShows() {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, highlighted);
        QComboBox* box = focusedBox(field);
        QVERIFY(box);
        if (!typed.isEmpty())
            box->setEditText(typed);
        // Kept to show that opening and closing the list without picking leaves the text alone,
        // even a text that is no choice.
        const QString shown = box->currentText();
        box->showPopup();
        QTRY_VERIFY(box->view()->isVisible());
        QCOMPARE(box->view()->currentIndex().data().toString(), highlighted);
        box->hidePopup();
        QCOMPARE(box->currentText(), shown);
    }

    // The list is at least as wide as its widest choice (in the list's own font, with the item's
    // margins) plus the scroll bar, and never narrower than the box.
    void everyDropDownListShowsItsChoicesWhole() {
        int boxes = 0;
        // Walking the catalogue brings a newly added choice box under this test without a change
        // here.
        for (const FieldDefinition& definition : optionCatalogue()) {
            if (definition.kind != FieldKind::ChoiceBox)
                continue;
            ++boxes;
            const char* name = definition.name.data();
            form().PageControl1->setCurrentIndex(pageOf(definition.name));
            auto* box = qobject_cast<QComboBox*>(form().control(definition.name));
            QVERIFY2(box, name);
            box->showPopup();
            QAbstractItemView* list = box->view();
            QTRY_VERIFY2(list->isVisible(), name);

            const QFontMetrics metrics(list->font());
            int widest = 0;
            for (int i = 0; i < box->count(); ++i)
                widest = std::max(widest, metrics.horizontalAdvance(box->itemText(i)));
            // Qt's common style insets item text by the focus margin plus one pixel on each side:
            // a margin of 2 gives 2 * (2 + 1) = 6 pixels on top of the text width.
            const int itemMargins =
                2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1);
            // The viewport is the area left for the items once a scroll bar has taken its share,
            // so this is the width the texts really get.
            QVERIFY2(list->viewport()->width() >= widest + itemMargins,
                     qPrintable(QStringLiteral("%1: %2 wide for %3")
                                    .arg(QLatin1String(name))
                                    .arg(list->viewport()->width())
                                    .arg(widest + itemMargins)));
            const bool scrolls = box->count() > box->maxVisibleItems();
            QCOMPARE(list->verticalScrollBar()->isVisible(), scrolls);
            if (scrolls) // the scroll bar lies beside the items, not over them
                QVERIFY2(list->width() >= widest + itemMargins + list->verticalScrollBar()->width(),
                         name);
            QVERIFY2(list->window()->width() >= box->width(), name);
            box->hidePopup();
            QTRY_VERIFY2(!list->isVisible(), name);
        }
        // Guards against a loop that passes because it found few or no boxes to check.
        QVERIFY(boxes > 30);
    }

    void pasteKeepsTheFirstCharactersThatFit_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("selectFrom"); // -1: nothing selected, the cursor at cursorAt
        QTest::addColumn<int>("cursorAt");   // or the length of the selection
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("after");

        // The selection is removed before the paste is measured: all five places are free, so
        // "0.0123456" is cut after "0.012".
        QTest::newRow("over the whole text, cut") << "ComboBox22" << 0 << 5 << "0.0123456"
                                                  << "0.012";
        QTest::newRow("over the whole text, two digits") << "ComboBox1" << 0 << 2 << "606"
                                                         << "60";
        // "5.5" leaves one place of four, so only the x goes in at the cursor and the text after
        // it moves along.
        QTest::newRow("in the middle, one fits") << "ComboBox27" << -1 << 1 << "xyz"
                                                 << "5x.5";
        // Selecting the two zeros of "1.00" frees two places, which take the 2 and the 3.
        QTest::newRow("over part of the text") << "ComboBox7" << 2 << 2 << "2345"
                                               << "1.23";
        QTest::newRow("full box: refused") << "ComboBox7" << -1 << 4 << "5"
                                           << "1.00";
        // The text "0 " already exceeds this box's limit of one character. It is left whole, and
        // nothing more goes in.
        QTest::newRow("a picked text longer than the limit: no room")
            << "ComboBox10" << -1 << 2 << "5"
            << "0 ";
        QTest::newRow("over a text longer than the limit") << "ComboBox10" << 0 << 2 << "23"
                                                           << "2";
        QTest::newRow("fits whole") << "ComboBox11" << 0 << 2 << "120"
                                    << "120";
        // The default text has 24 characters; a selection stops at the end of the text, so a
        // length of 25 takes all of it.
        QTest::newRow("no limit") << "ComboBox16" << 0 << 25 << "gl_linear_mipmap_linear_extra"
                                  << "gl_linear_mipmap_linear_extra";
        // Of five pasted characters four stay. Counted as UTF-8 bytes the cut would fall earlier,
        // since each accented letter takes two.
        QTest::newRow("blank and high characters count as one each")
            << "ComboBox30" << 0 << 4 << QStringLiteral("\u00e9 \u00e9\u00e9\u00e9")
            << QStringLiteral("\u00e9 \u00e9\u00e9");
    }
    void pasteKeepsTheFirstCharactersThatFit() {
        QFETCH(QString, box);
        QFETCH(int, selectFrom);
        QFETCH(int, cursorAt);
        QFETCH(QString, pasted);
        QFETCH(QString, after);
        QComboBox* b = focusedBox(box);
        QVERIFY(b);
        QLineEdit* edit = b->lineEdit();
        // In a row with a selection cursorAt is its length; otherwise it is the cursor position.
        if (selectFrom >= 0)
            edit->setSelection(selectFrom, cursorAt);
        else
            edit->setCursorPosition(cursorAt);
        QGuiApplication::clipboard()->setText(pasted);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(b->currentText(), after);
        QVERIFY(run_->dialogs().shown.isEmpty()); // staying in the box runs no check
    }

    // The same rule for text typed one character at a time, and for the texts the program
    // sets itself (a picked choice longer than the limit stays whole; the next keys are held).
    void typingIsHeldToTheLimit_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("picked");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("afterBackspaceAnd7");
        // The box is full at five characters, so both nines are refused. Backspace leaves "0.02",
        // and the 7 then fits.
        QTest::newRow("after the default, at the end") << "ComboBox22" << QString() << "99"
                                                       << "0.022"
                                                       << "0.027";
        // Backspace takes the blank and leaves "0", which already fills the limit of one, so the 7
        // is refused too.
        QTest::newRow("a longer choice picked, then typed") << "ComboBox10"
                                                            << "0 "
                                                            << "55"
                                                            << "0 "
                                                            << "0";
        // Here Backspace empties the box, so the 7 has room.
        QTest::newRow("a fitting choice picked, then typed") << "ComboBox10"
                                                             << "2"
                                                             << "5"
                                                             << "2"
                                                             << "7";
    }
    void typingIsHeldToTheLimit() {
        QFETCH(QString, box);
        QFETCH(QString, picked);
        QFETCH(QString, typed);
        QFETCH(QString, after);
        QFETCH(QString, afterBackspaceAnd7);
        QComboBox* b = focusedBox(box);
        QVERIFY(b);
        if (!picked.isEmpty()) {
            // A text missing from the list gives index -1, which clears the choice; the comparison
            // after it catches that.
            b->setCurrentIndex(b->findText(picked));
            QCOMPARE(b->currentText(), picked);
        }
        // Moves the cursor to the end without selecting, so the keys are added to the text instead
        // of replacing it.
        b->lineEdit()->end(false);
        QTest::keyClicks(b->lineEdit(), typed);
        QCOMPARE(b->currentText(), after);
        QTest::keyClick(b->lineEdit(), Qt::Key_Backspace);
        QTest::keyClicks(b->lineEdit(), QStringLiteral("7"));
        QCOMPARE(b->currentText(), afterBackspaceAnd7);
    }
};

QTEST_MAIN(ChoiceBoxTest)
#include "choice_box_test.moc"
