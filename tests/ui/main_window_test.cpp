// The main window on real widgets: defaults, field checks on leaving, the buttons, tab order,
// hints.
#include "model/field_checks.h"
#include "model/option_catalogue.h"
#include "tests/ui/test_support.h"
#include "ui/animation/animate2.h"
#include "ui/app_start.h"
#include "ui/custom_alias_window.h"
#include "ui/main_window.h"
#include "ui/main_window_pages.h"
#include "ui/output_window.h"
#include "ui/scaling.h"
#include "ui/text_codec.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <memory>

using namespace setwright;
using namespace setwright::test;
using setwright::ui::TForm1;

namespace {

// Expected texts in the tables are string views; the copy into a std::string is explicit because a
// view does not convert to one by itself. The result is compared with what the widgets show,
// trailing blanks included.
QString q(std::string_view text) {
    return ui::fromAnsi(std::string(text));
}

// The shortcuts in a desktop folder. Qt on Windows counts a shortcut among the system files (it
// takes it for a link, and one to a game that is not there for a broken one).
QStringList shortcutsIn(const QString& desktop, const QString& pattern) {
    return QDir(desktop).entryList({pattern}, QDir::Files | QDir::System);
}

} // namespace

// Qt Test calls init before and cleanup after every test and every data row, so each starts with a
// ProgramRun of its own. The tests drive real widgets with key and mouse events and then read
// three places: the widgets, the messages collected in dialogs().shown, and the line buffers of
// the output window.
class MainWindowTest : public QObject {
    Q_OBJECT

private:
    // Holds the running program and must be set whenever form() is called. A test may replace it
    // midway; pointers to widgets of the earlier run must not be used after that.
    std::unique_ptr<ProgramRun> run_;

    TForm1& form() { return run_->form(); }
    // Gives null when the control is missing or is no combo box. Most callers use the result
    // unchecked, so the name passed in has to be that of a combo box.
    QComboBox* box(const char* name) { return qobject_cast<QComboBox*>(form().control(name)); }

    // Shows the control's page and gives the control the focus, as a click would.
    void focusOn(const char* name) {
        // The page has to be current first: a widget on a hidden page does not get the focus, and
        // the check below would fail.
        form().PageControl1->setCurrentIndex(pageOf(name));
        QWidget* w = form().control(name);
        w->setFocus(Qt::MouseFocusReason);
        // A failing QVERIFY returns from this helper only. The test is marked as failed, yet the
        // calling test function carries on with its next line.
        QVERIFY(w->hasFocus());
    }
    // Replaces the text by key presses, so that the typing limit applies as it does for a user. It
    // ends with the focus still in the box, so the check on leaving has not run yet; the caller
    // decides how the box is left.
    void typeInto(const char* name, const QString& text) {
        focusOn(name);
        QComboBox* b = box(name);
        b->lineEdit()->selectAll();
        QTest::keyClick(b, Qt::Key_Delete);
        QTest::keyClicks(b, text);
    }
    // Sends a real click to the middle of the tab, where focusOn sets the page index directly. The
    // tests of the check on leaving need the event path that a user's click takes.
    void clickTab(int index) {
        QTabBar* tabs = form().PageControl1->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
    }

private slots:
    void init() {
        run_ = std::make_unique<ProgramRun>();
        // Cleared so that tests can compare the whole list with exactly the messages they cause
        // themselves.
        run_->dialogs().shown.clear(); // the start-up's own messages are start_up_test's business
    }
    void cleanup() { run_.reset(); }

    void freshStartShowsTheDefaultsAndTheFirstPage() {
        // The numbers below are layout units. They go through the form's own factor, so the same
        // expectations hold at whatever scale the window was built.
        const ui::Scale scale(form().scaleFactor());
        QCOMPARE(form().windowTitle(), QStringLiteral("Setwright for Quake II"));
        QCOMPARE(form().size(), QSize(scale.px(649), scale.px(510)));
        // Equal minimum and maximum sizes mean that the user cannot resize the window.
        QCOMPARE(form().minimumSize(), form().maximumSize());
        QVERIFY(!(form().windowFlags() & Qt::WindowMaximizeButtonHint));
        QCOMPARE(form().PageControl1->currentIndex(), 0);
        QCOMPARE(form().PageControl1->count(), 5);
        QCOMPARE(form().PageControl1->tabText(1), QStringLiteral("quake2 command line options"));
        QCOMPARE(QApplication::focusWidget(), form().PageControl1->tabBar());
        QCOMPARE(form().Animate2->parentWidget(), &form());
        QCOMPARE(form().Animate2->pos(), QPoint(scale.px(284), scale.px(190)));
        QCOMPARE(form().Panel[0]->size(), QSize(scale.px(641), scale.px(480)));
        QCOMPARE(form().TabSheet[0]->size(), form().Panel[0]->size());
        QCOMPARE(form().PageControl1->tabBar()->height(), scale.px(20));

        // Every control at its place on its page's panel; labels at least as big as the layout.
        for (std::size_t page = 0; page < ui::mainWindowPages().size(); ++page)
            for (const auto& row : ui::mainWindowPages()[page].rows) {
                // The first page is the current one here, yet the loop asks for the controls of
                // all pages, so control() has to deliver those of pages that were never opened.
                QWidget* w = form().control(row.name);
                QVERIFY2(w, row.name.data());
                QCOMPARE(w->parentWidget(), form().Panel[page]);
                const QRect layout = scale.rect(row.left, row.top, row.width, row.height);
                if (row.kind == ui::ControlKind::Label) {
                    QCOMPARE(w->pos(), layout.topLeft());
                    QVERIFY(w->height() >= layout.height());
                    // A label that is not transparent paints its own background; a transparent one
                    // must leave that to what lies behind it.
                    QCOMPARE(w->autoFillBackground(), !row.transparent);
                } else {
                    QCOMPARE(w->geometry(), layout);
                }
                // A negative tab number marks a control outside the tab order. With -1 the policy
                // must be NoFocus; with 0 or more it must be anything else.
                QCOMPARE(w->focusPolicy() == Qt::NoFocus, row.tab < 0);
                if (row.colour != ui::TextColour::WindowText) {
                    // A colour that is neither WindowText nor Yellow is taken for red, so a
                    // further colour in the tables needs a case of its own here.
                    const QColor colour = row.colour == ui::TextColour::Yellow ? QColor(255, 255, 0)
                                                                               : QColor(255, 0, 0);
                    QCOMPARE(w->palette().color(w->foregroundRole()), colour);
                    QCOMPARE(w->palette().color(w->backgroundRole()), QColor(Qt::black));
                }
                if (row.kind == ui::ControlKind::Label && !row.transparent) {
                    // Drawn: black behind the text, the text in its colour.
                    const QImage picture = w->grab().toImage();
                    QCOMPARE(picture.pixelColor(0, 0), QColor(Qt::black));
                    // One strong red value is enough to prove that text was drawn: yellow and red
                    // both have 255 there and the black background has 0. The limit of 200 leaves
                    // room for smoothed letter edges, and both loops stop at the first hit.
                    bool coloured = false;
                    for (int y = 0; y < picture.height() && !coloured; ++y)
                        for (int x = 0; x < picture.width() && !coloured; ++x)
                            coloured = picture.pixelColor(x, y).red() > 200;
                    QVERIFY2(coloured, row.name.data());
                }
                if (row.boxAtRight)
                    QCOMPARE(w->layoutDirection(), Qt::RightToLeft);
            }

        int fields = 0;
        for (const FieldDefinition& definition : optionCatalogue()) {
            QWidget* w = form().control(definition.name);
            QVERIFY2(w, definition.name.data());
            // The catalogue mixes three sorts of field. What is neither a combo box nor a line
            // edit must be a button that can be checked, and it starts unchecked; any other widget
            // would give a null pointer in the last branch.
            if (auto* b = qobject_cast<QComboBox*>(w)) {
                QCOMPARE(b->currentText(), q(definition.defaultText));
                QCOMPARE(b->count(), static_cast<int>(definition.choices.size()));
            } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
                QCOMPARE(e->text(), q(definition.defaultText));
            } else {
                QVERIFY(!qobject_cast<QAbstractButton*>(w)->isChecked());
            }
            ++fields;
        }
        // Keeps the loop from passing on an empty or badly shortened catalogue, for which it would
        // have checked next to nothing.
        QVERIFY(fields > 70);
        // The trailing blanks the defaults carry are kept.
        QCOMPARE(box("ComboBox10")->currentText(), QStringLiteral("0 "));
        QVERIFY(box("ComboBox16")->currentText().endsWith(QLatin1Char(' ')));
    }

    void buildingTheWindowKeepsTheApplicationFont() {
        // The first page is built with the window's font standing in for the application's.
        run_.reset();
        // Read while no program is running, so this is the application's font before any window
        // has touched it.
        const QFont before = QApplication::font();
        run_ = std::make_unique<ProgramRun>();
        QCOMPARE(QApplication::font(), before);
        // A window of its own, such as a message, still goes by the application's font.
        QWidget other;
        QCOMPARE(other.font(), before);
        // Gives the two comparisons above their meaning: if the window used the application's font
        // too, they would hold even with the font left changed.
        QVERIFY(form().font() != before);
    }

    // Each row names a box, the text typed into it, the messages expected on leaving it, and the
    // text it then holds. A refused value gives one message and a reset, as 9 in ComboBox1 becomes
    // 57; an accepted one, such as 6, gives no message and stays.
    void leavingAFailingBoxShowsTheMessageOnceAndResets_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QString>("after");
        const QStringList invalid{QStringLiteral("You must enter a valid value")};
        QTest::newRow("ComboBox1 9") << "ComboBox1"
                                     << "9" << invalid << "57";
        QTest::newRow("ComboBox1 6 passes") << "ComboBox1"
                                            << "6" << QStringList() << "6";
        QTest::newRow("ComboBox6 100") << "ComboBox6"
                                       << "100" << invalid << "75";
        QTest::newRow("ComboBox9 2") << "ComboBox9"
                                     << "2" << invalid << "0";
        QTest::newRow("ComboBox27 6") << "ComboBox27"
                                      << "6" << invalid << "5.5";
        QTest::newRow("ComboBox22 .5") << "ComboBox22"
                                       << ".5" << invalid << "0.022";
        // The comparison minds capitals: GL_LINEAR is refused, while gl_linear in the next row
        // passes. The text after the reset has no trailing blank, unlike the one this box shows on
        // a fresh start.
        QTest::newRow("ComboBox16 capitals")
            << "ComboBox16"
            << "GL_LINEAR" << invalid << "gl_linear_mipmap_nearest";
        QTest::newRow("ComboBox16 exact") << "ComboBox16"
                                          << "gl_linear" << QStringList() << "gl_linear";
        // Text that is no integer takes another path than a number out of range: the message
        // quotes the text, and the box keeps 9x and is not reset.
        QTest::newRow("ComboBox11 not a number")
            << "ComboBox11"
            << "9x" << QStringList{QStringLiteral("error: '9x' is not a valid integer value.")}
            << "9x";
        // A single 3 is typed because this box takes one character only; the test first compares
        // the box with the typed text, so a longer text would fail there.
        QTest::newRow("ComboBox10 3.5") << "ComboBox10"
                                        << "3" << QStringList() << "3";
    }
    void leavingAFailingBoxShowsTheMessageOnceAndResets() {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QStringList, shown);
        QFETCH(QString, after);
        // Named so that the bytes live to the end of the test; constData() points into them.
        const QByteArray name = field.toLatin1();
        typeInto(name.constData(), typed);
        // Shows that the whole text went in, so that a typing limit cannot quietly change what the
        // row tests.
        QCOMPARE(box(name.constData())->currentText(), typed);
        QVERIFY(run_->dialogs().shown.isEmpty()); // typing and staying runs nothing
        QTest::keyClick(box(name.constData()), Qt::Key_Tab);
        QVERIFY(!box(name.constData())->hasFocus());
        QCOMPARE(run_->dialogs().shown, shown);
        QCOMPARE(box(name.constData())->currentText(), after);
        // Moving on from the next control does not check the box again.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(run_->dialogs().shown, shown);
    }

    void switchingPagesRunsTheCheck() {
        typeInto("ComboBox1", QStringLiteral("9"));
        clickTab(2);
        // A refused value does not hold the user on the page: the switch goes through, and the box
        // on the page left behind is reset.
        QCOMPARE(form().PageControl1->currentIndex(), 2);
        QCOMPARE(run_->dialogs().shown,
                 QStringList{QStringLiteral("You must enter a valid value")});
        QCOMPARE(box("ComboBox1")->currentText(), QStringLiteral("57"));
    }

    void switchingPagesByKeyboardRunsTheCheck() {
        typeInto("ComboBox1", QStringLiteral("9"));
        // Ctrl+Tab pressed inside the box moves from page 0 to page 1, so the box is left without
        // any click.
        QTest::keyClick(box("ComboBox1"), Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(form().PageControl1->currentIndex(), 1);
        QCOMPARE(run_->dialogs().shown,
                 QStringList{QStringLiteral("You must enter a valid value")});
        QCOMPARE(box("ComboBox1")->currentText(), QStringLiteral("57"));
    }

    void ownDropDownAndOtherWindowsRunNoCheck() {
        typeInto("ComboBox1", QStringLiteral("9"));
        QComboBox* b = box("ComboBox1");
        // Opening the box's own list must not count as leaving the box, so the refused 9 has to
        // survive it without a message.
        b->showPopup();
        QTRY_VERIFY(b->view()->isVisible());
        b->hidePopup();
        QTRY_VERIFY(!b->view()->isVisible());
        QCOMPARE(b->currentText(), QStringLiteral("9"));

        // To the custom-alias window and back: no leaving.
        form().Button5Click();
        // Button5Click is called directly above because a mouse click on the button could take the
        // focus from the box and so run the very check that must stay silent here.
        QApplication::setActiveWindow(&run_->windows().form3());
        QTRY_VERIFY(run_->windows().form3().isActiveWindow());
        run_->windows().form3().Memo1->setFocus();
        QApplication::setActiveWindow(&form());
        QTRY_VERIFY(form().isActiveWindow());
        // Qt gives the focus back to the widget that had it when the window becomes active again.
        // The wait is needed because this can come a little after the activation.
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(b));
        QVERIFY(run_->dialogs().shown.isEmpty());
        QCOMPARE(b->currentText(), QStringLiteral("9"));

        // Leaving it for another control still checks.
        QTest::keyClick(b, Qt::Key_Tab);
        QCOMPARE(run_->dialogs().shown.size(), 1);
        QCOMPARE(b->currentText(), QStringLiteral("57"));
    }

    void typingLimitAndChoicesLongerThanIt() {
        focusOn("ComboBox10");
        QComboBox* b = box("ComboBox10");
        b->lineEdit()->selectAll();
        QTest::keyClicks(b, QStringLiteral("12"));
        QCOMPARE(b->currentText(), QStringLiteral("1")); // limit 1
        // The limit of one character holds for typing only. Choosing the two-character entry must
        // keep its trailing blank, and findText needs that blank as well to find the entry.
        b->setCurrentIndex(b->findText(QStringLiteral("0 ")));
        QCOMPARE(b->currentText(), QStringLiteral("0 "));
        // Enter keeps typed texts as they are and adds no choice.
        typeInto("ComboBox16", QStringLiteral("gl_l"));
        // By default an editable combo box adds a typed text to its list on Enter and may complete
        // it to a longer entry. The text and the count taken here show that neither happens.
        const int choices = box("ComboBox16")->count();
        QTest::keyClick(box("ComboBox16"), Qt::Key_Return);
        QCOMPARE(box("ComboBox16")->currentText(), QStringLiteral("gl_l"));
        QCOMPARE(box("ComboBox16")->count(), choices);
    }

    // "Make quake2 autoexec" clicked while a failing box has the focus: the message, the reset,
    // and then the button's own action, with the reset value, exactly once.
    void clickingAButtonChecksTheFieldFirst() {
        typeInto("ComboBox16", QStringLiteral("GL_LINEAR"));
        QStringList seenByMessage;
        // Runs while the message is open and notes what the box holds at that moment, which shows
        // whether the reset comes before or after the message.
        run_->dialogs().whileMessageOpen = [&] {
            seenByMessage << box("ComboBox16")->currentText();
        };
        // Has to be arranged before the click: the output window runs modally, so without this
        // nothing would close it and the test would hang.
        closeWhenShown(run_->windows().form2());
        QTest::mouseClick(form().Button3, Qt::LeftButton);
        QTRY_VERIFY(!run_->windows().form2().buffers().console().empty());
        QCOMPARE(run_->dialogs().shown,
                 QStringList{QStringLiteral("You must enter a valid value")});
        QCOMPARE(seenByMessage, QStringList{QStringLiteral("GL_LINEAR")}); // reset after the box
        const auto& console = run_->windows().form2().buffers().console();
        // Counting to exactly one checks two things: the line carries the reset value and not
        // GL_LINEAR, and it stands in the block only once.
        QVERIFY(std::ranges::count(
                    console, std::string("SET GL_texturemode gl_linear_mipmap_nearest")) == 1);
        QTRY_VERIFY(!run_->windows().form2().isVisible());
    }

    void clickedButtonRunsOnceAfterTheMessage() {
        typeInto("ComboBox1", QStringLiteral("9"));
        closeWhenShown(run_->windows().form2());
        QTest::mouseClick(form().Button1, Qt::LeftButton);
        QTRY_VERIFY(!run_->windows().form2().buffers().threeDfx().empty());
        QTRY_VERIFY(!run_->windows().form2().isVisible());
        // Gives a second, unwanted run of the click time to show itself before the lines are
        // counted.
        QTest::qWait(50);
        const auto& lines = run_->windows().form2().buffers().threeDfx();
        QCOMPARE(lines.size(), std::size_t{11});
        QCOMPARE(lines.front(), std::string("SET SST_GRXCLK=57"));
        QVERIFY(!form().Button1->isDown());
    }

    // With a real modal message box the release of the press happens while the box is open and
    // never reaches the button; the click still runs once, after the box has closed.
    void clickHeldUpByAModalMessageRunsOnce() {
        typeInto("ComboBox1", QStringLiteral("9"));
        run_->dialogs().whileMessageOpen = [] {
            // A real dialog with its own event loop stands in for the message. The timer accepts
            // it after 20 ms; without that exec() would not return.
            QDialog box;
            QTimer::singleShot(20, &box, &QDialog::accept);
            box.exec();
        };
        closeWhenShown(run_->windows().form2());
        // Only the press is sent, as the release would be lost to the dialog. The button's action
        // must follow without it, and the button must not stay down.
        QTest::mousePress(form().Button1, Qt::LeftButton);
        QTRY_COMPARE(run_->windows().form2().buffers().threeDfx().size(), std::size_t{11});
        QTRY_VERIFY(!run_->windows().form2().isVisible());
        QCOMPARE(run_->dialogs().shown.size(), 1);
        QCOMPARE(run_->windows().form2().buffers().threeDfx().front(),
                 std::string("SET SST_GRXCLK=57"));
        QVERIFY(!form().Button1->isDown());
        // A stray release afterwards clicks nothing more.
        QTest::mouseRelease(form().Button1, Qt::LeftButton);
        QTest::qWait(50);
        QCOMPARE(run_->windows().form2().buffers().threeDfx().size(), std::size_t{11});
    }

    // Follows one value all the way: the radio button picks the colour, leaving the box stores
    // 1.55 in the green slot, and the block is made from the slots. The red line must still read
    // 1.00, which shows that only the chosen colour changed.
    void gammaBoxWithAColourReachesTheThreeDfxBlock() {
        form().PageControl1->setCurrentIndex(0);
        auto* green = qobject_cast<QAbstractButton*>(form().control("RadioButton2"));
        // Clicked near its left edge, since the middle of a wide radio button can lie beyond the
        // caption, where Qt does not react to clicks.
        QTest::mouseClick(green, Qt::LeftButton, {}, QPoint(5, green->height() / 2));
        QVERIFY(green->isChecked());
        typeInto("ComboBox7", QStringLiteral("1.55"));
        QTest::keyClick(box("ComboBox7"), Qt::Key_Tab);
        QVERIFY(run_->dialogs().shown.isEmpty());
        QCOMPARE(run_->windows().gamma.slot(GammaColour::Green), std::string("1.55"));
        closeWhenShown(run_->windows().form2());
        QTest::mouseClick(form().Button1, Qt::LeftButton);
        QTRY_VERIFY(!run_->windows().form2().buffers().threeDfx().empty());
        const auto& lines = run_->windows().form2().buffers().threeDfx();
        QVERIFY(std::ranges::count(lines, std::string("SET SST_GGAMMA=1.55")) == 1);
        QVERIFY(std::ranges::count(lines, std::string("SET SST_RGAMMA=1.00")) == 1);
    }

    void tabOrderOfPages_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("console")
            << "ComboBox32"
            << QStringList{"ComboBox32", "ComboBox21", "ComboBox18", "ComboBox17", "ComboBox15",
                           "ComboBox12", "ComboBox13", "ComboBox14", "ComboBox29", "ComboBox16",
                           "ComboBox19", "ComboBox24", "ComboBox22", "ComboBox23", "ComboBox30",
                           "ComboBox26", "ComboBox10", "ComboBox25", "ComboBox28", "ComboBox11",
                           "ComboBox31", "ComboBox27", "Button3",    "CheckBox21", "ComboBox37"};
        // The names are compared with objectName() letter for letter, so the lower-case edit12 has
        // to stay as it is.
        QTest::newRow("alias") << "CheckBox1"
                               << QStringList{"CheckBox1",  "Edit1",  "CheckBox2",  "Edit2",
                                              "CheckBox3",  "Edit3",  "Button5",    "Button4",
                                              "CheckBox15", "Edit10", "CheckBox18", "Edit11",
                                              "CheckBox19", "edit12", "CheckBox20", "Edit13"};
    }
    void tabOrderOfPages() {
        QFETCH(QString, first);
        QFETCH(QStringList, order);
        const QByteArray name = first.toLatin1();
        focusOn(name.constData());
        QStringList visited;
        // Each turn notes the focused control and then presses Tab, so the 25 names of the console
        // row mean 25 presses. The last press leaves the last control, on which the check after
        // the loop depends.
        for (int i = 0; i < order.size(); ++i) {
            QWidget* w = QApplication::focusWidget();
            QVERIFY(w);
            visited << w->objectName();
            QTest::keyClick(w, Qt::Key_Tab);
        }
        QCOMPARE(visited, order);
        // After the page's last control the page tabs come again.
        QCOMPARE(QApplication::focusWidget(), form().PageControl1->tabBar());
    }

    void hintsWhereTheTablesGiveThem() {
        int withHint = 0;
        for (const auto& page : ui::mainWindowPages())
            for (const auto& row : page.rows) {
                QWidget* w = form().control(row.name);
                QCOMPARE(w->toolTip(), q(row.hint));
                withHint += row.hint.empty() ? 0 : 1;
            }
        QVERIFY(withHint > 50);
        QVERIFY(box("ComboBox27")->toolTip().isEmpty());
        QCOMPARE(form().control("Label55")->toolTip(), QStringLiteral("Deathmatch "));
        // Reading the property by name avoids having to know the label's class.
        QCOMPARE(form().control("Label9")->property("text").toString(),
                 QStringLiteral("No splash screen "));
        QVERIFY(form().Animate2->toolTip().isEmpty());
        QVERIFY(form().PageControl1->toolTip().isEmpty());
        for (int i = 0; i < 5; ++i)
            QVERIFY(form().PageControl1->tabToolTip(i).isEmpty());
    }

    // Every choice box draws a black arrow in its drop-down button: rows that narrow downwards,
    // centred in the button.
    void choiceBoxesDrawTheirDropDownArrow() {
        const auto& page = ui::mainWindowPages()[0];
        int boxes = 0;
        for (const auto& row : page.rows) {
            if (row.kind != ui::ControlKind::ChoiceBox)
                continue;
            ++boxes;
            // box() needs a text that ends in a zero byte, which a string view does not promise.
            const std::string name(row.name);
            QComboBox* b = box(name.c_str());
            QVERIFY(b);
            // Rebuilds the description the style works from, to learn where the arrow button lies.
            // initFrom fills in only what every widget has, so editable is set by hand to match
            // the box.
            QStyleOptionComboBox option;
            option.initFrom(b);
            option.editable = true;
            const QRect button = b->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                            QStyle::SC_ComboBoxArrow, b);
            const QImage picture = b->grab().toImage();
            std::vector<int> widths; // black pixels per row of the button that has any
            // Both start at the opposite edge, so the first black pixel found sets them both.
            int leftmost = button.right(), rightmost = button.left();
            for (int y = button.top(); y <= button.bottom(); ++y) {
                int black = 0;
                for (int x = button.left(); x <= button.right(); ++x)
                    if (picture.pixelColor(x, y) == QColor(Qt::black)) {
                        ++black;
                        leftmost = std::min(leftmost, x);
                        rightmost = std::max(rightmost, x);
                    }
                if (black > 0)
                    widths.push_back(black);
            }
            QVERIFY2(widths.size() >= 2, name.c_str());
            // Rows with 5, 3 and 1 black pixels pass; 5, 5 and 1 fail, because each row must be
            // narrower than the one above. Rows without black were not stored and do not count.
            for (std::size_t i = 1; i < widths.size(); ++i)
                QVERIFY2(widths[i] < widths[i - 1], name.c_str());
            QVERIFY(widths.back() <= 2);
            // Both middles are rounded to whole pixels, hence the tolerance of one. With black
            // from 4 to 8 the arrow's middle is 13 / 2 = 6; for a button from 0 to 13 it is 15 / 2
            // = 7, and the difference of 1 passes.
            const int centre = (leftmost + rightmost + 1) / 2;
            QVERIFY2(std::abs(centre - (button.left() + button.right() + 2) / 2) <= 1,
                     name.c_str());
        }
        QVERIFY(boxes > 0);
    }

    // The tab under the mouse is drawn highlighted.
    void tabUnderTheMouseIsHighlighted() {
        QTabBar* tabs = form().PageControl1->tabBar();
        // This tab is not the current one, so a change of colour comes from the mouse and not from
        // the tab being selected.
        const QRect tab = tabs->tabRect(2);
        const QPoint sample = tab.topLeft() + QPoint(4, tab.height() / 2);
        // The pointer may happen to rest on the tab when the test starts. It is moved away first,
        // and its real position awaited, or the plain colour would be taken from a highlighted
        // tab.
        QTest::mouseMove(&form(), QPoint(form().width() - 2, form().height() - 2));
        QTRY_VERIFY(!tab.contains(tabs->mapFromGlobal(QCursor::pos())));
        const QColor plain = tabs->grab().toImage().pixelColor(sample);
        QTest::mouseMove(tabs, tab.center());
        // Grabbed again on each try, because the highlight may appear only some time after the
        // move.
        QTRY_VERIFY(tabs->grab().toImage().pixelColor(sample) != plain);
        QTest::mouseMove(&form(), QPoint(form().width() - 2, form().height() - 2));
        QTRY_COMPARE(tabs->grab().toImage().pixelColor(sample), plain);
    }

    // Enter on a focused button presses it, as Space does; one button of each page.
    void enterPressesTheFocusedButton_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("key");
        // Return and the keypad's Enter are different key codes in Qt; the rows use both.
        QTest::newRow("Button1 3dfx-ini") << "Button1" << int(Qt::Key_Return);
        QTest::newRow("Button2 startup icon") << "Button2" << int(Qt::Key_Enter);
        QTest::newRow("Button3 autoexec") << "Button3" << int(Qt::Key_Return);
        QTest::newRow("Button4 save alias") << "Button4" << int(Qt::Key_Enter);
        QTest::newRow("Button5 own alias") << "Button5" << int(Qt::Key_Return);
        QTest::newRow("Button6 uninstall") << "Button6" << int(Qt::Key_Return);
    }
    void enterPressesTheFocusedButton() {
        QFETCH(QString, button);
        QFETCH(int, key);
        const QByteArray name = button.toLatin1();
        focusOn(name.constData());
        QWidget* pressed = QApplication::focusWidget();
        // Counted before and after the key press, so that only a shortcut made by the press itself
        // matters.
        const QStringList shortcutsBefore =
            shortcutsIn(run_->home().desktop(), QStringLiteral("*.lnk"));
        bool outputShown = false;
        QTimer watch; // the output window runs modally inside the key press
        connect(&watch, &QTimer::timeout, this, [&] {
            if (run_->windows().form2().isVisible()) {
                outputShown = true;
                run_->windows().form2().close();
            }
        });
        // Must run before the key is sent: for the buttons that show the output window, keyClick
        // returns only after that window has been closed.
        watch.start(10);
        QTest::keyClick(pressed, Qt::Key(key));
        watch.stop();

        const QStringList shortcutsAfter =
            shortcutsIn(run_->home().desktop(), QStringLiteral("*.lnk"));
        const bool showsOutput = name == "Button1" || name == "Button3" || name == "Button4";
        // From here on each effect is checked for every button, so a row also fails when its
        // button does something that belongs to another one.
        QCOMPARE(outputShown, showsOutput);
        QCOMPARE(shortcutsAfter.size() > shortcutsBefore.size(), name == "Button2");
        QCOMPARE(run_->windows().form3().isVisible(), name == "Button5");
        QCOMPARE(run_->dialogs().shown,
                 name == "Button6" ? QStringList{QStringLiteral("Registry values are removed")}
                                   : QStringList());
        if (name == "Button1")
            QCOMPARE(run_->windows().form2().buffers().threeDfx().size(), std::size_t{11});
        if (name == "Button3")
            QVERIFY(!run_->windows().form2().buffers().console().empty());
    }

    // Enter elsewhere presses no button: the main window has no default button.
    void enterInAFieldPressesNoButton() {
        // A value that passes the check, so that going on to Edit5 brings up no message and the
        // list of messages can be expected empty.
        typeInto("ComboBox1", QStringLiteral("60"));
        QTest::keyClick(box("ComboBox1"), Qt::Key_Return);
        focusOn("Edit5");
        QTest::keyClick(form().control("Edit5"), Qt::Key_Return);
        QVERIFY(run_->windows().form2().buffers().threeDfx().empty());
        QVERIFY(shortcutsIn(run_->home().desktop(), QStringLiteral("Q2*.lnk")).isEmpty());
        QVERIFY(run_->dialogs().shown.isEmpty());
    }

    void customAliasWindowOpensOnceAndKeepsItsText() {
        form().PageControl1->setCurrentIndex(3);
        QTest::mouseClick(form().Button5, Qt::LeftButton);
        QTRY_VERIFY(run_->windows().form3().isVisible());
        run_->windows().form3().Memo1->setPlainText(QStringLiteral("bind x quit"));
        QTest::mouseClick(form().Button5, Qt::LeftButton);
        // The second click must bring back the same window with its text, not fill it anew; the
        // count below shows that no second window was opened beside it.
        QCOMPARE(run_->windows().form3().Memo1->toPlainText(), QStringLiteral("bind x quit"));
        const auto windows = QApplication::topLevelWidgets();
        QCOMPARE(std::ranges::count_if(windows,
                                       [](QWidget* w) {
                                           return w->isVisible() &&
                                                  qobject_cast<ui::TForm3*>(w) != nullptr;
                                       }),
                 1);
    }

    void closingTheMainWindowEndsTheProgram() {
        // Qt by itself ends a program when its last visible window closes. With the alias window
        // still open that would not happen, so this call has to make the main window's closing
        // enough.
        ui::quitWhenClosed(form());
        form().Button5Click();
        QTRY_VERIFY(run_->windows().form3().isVisible());
        bool timedOut = false;
        bool aliasWindowOpenAtClose = false;
        // Fires once the event loop below is running. Whether the alias window is open is noted
        // just before the close, since the test proves nothing without it.
        QTimer::singleShot(0, &form(), [&] {
            aliasWindowOpenAtClose = run_->windows().form3().isVisible();
            form().close();
        });
        QTimer::singleShot(5000, qApp, [&] {
            timedOut = true;
            QCoreApplication::quit();
        });
        // Returns either because the main window was closed or because the five-second timer gave
        // up; timedOut tells which, so a program that does not end fails the test and does not
        // hang it.
        QCoreApplication::exec();
        QVERIFY(!timedOut);
        QVERIFY(aliasWindowOpenAtClose);
    }
};

// Supplies main() with an application object and runs the private slots as tests. The moc file is
// included after it because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
