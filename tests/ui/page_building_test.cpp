// The main window builds its first page with the window and the others on first need: a field
// read before its page was shown has its default, a page shown by the keyboard takes the focus as
// a page built from the start does, and the tab order comes out the same whatever the order in
// which the pages were built.
#include "model/option_catalogue.h"
#include "tests/ui/test_support.h"
#include "ui/main_window.h"
#include "ui/main_window_pages.h"
#include "ui/text_codec.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
#include <memory>
#include <vector>

using namespace setwright;
using namespace setwright::test;
using setwright::ui::TForm1;

namespace {

constexpr int kPages = 5;

// The controls of a page in their tab order.
std::vector<std::string_view> tabOrderOf(const ui::PageTable& page) {
    std::vector<const ui::ControlRow*> rows;
    for (const auto& row : page.rows)
        if (row.tab >= 0)
            rows.push_back(&row);
    std::ranges::sort(rows, {}, &ui::ControlRow::tab);
    std::vector<std::string_view> names;
    for (const ui::ControlRow* row : rows)
        names.push_back(row->name);
    return names;
}

} // namespace

class PageBuildingTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ProgramRun> run_;

    TForm1& form() { return run_->form(); }

private slots:
    void init() { run_ = std::make_unique<ProgramRun>(); }
    void cleanup() { run_.reset(); }

    void onlyTheFirstPageIsBuiltAtTheStart() {
        QVERIFY(form().isPageBuilt(0));
        for (int i = 1; i < kPages; ++i) {
            QVERIFY(!form().isPageBuilt(i));
            QVERIFY(form().TabSheet[i]->children().isEmpty());
        }
        QVERIFY(form().Button1);
        QVERIFY(!form().Button2);
    }

    void everyPageShowsTheBackdropStretchedOverItsPictureArea() {
        for (int page : {0, 4})
            form().control(ui::mainWindowPages()[static_cast<std::size_t>(page)].rows.front().name);
        const QLabel* image = form().Image[0];
        const qreal ratio = image->devicePixelRatioF();
        const QImage expected =
            QImage(QStringLiteral(":/art/backdrop.png"))
                .convertToFormat(QImage::Format_RGB32)
                .scaled(image->size() * ratio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        QCOMPARE(image->pixmap().toImage().convertToFormat(QImage::Format_RGB32), expected);
        // One picture for all pages.
        QCOMPARE(form().Image[4]->pixmap().cacheKey(), image->pixmap().cacheKey());
    }

    void aDropDownListShowsInItsBoxsFont() {
        // The lists are built when they first drop down, after the boxes got their (narrowed)
        // fonts; ComboBox7 and ComboBox8 are narrowed at some resolutions, ComboBox1 is not.
        for (const char* name : {"ComboBox1", "ComboBox7", "ComboBox8"}) {
            auto* box = qobject_cast<QComboBox*>(form().control(name));
            QVERIFY(box);
            box->showPopup();
            QAbstractItemView* list = box->view();
            QTRY_VERIFY(list->isVisible());
            // The list's window takes the box's font, narrowed or not, and its items are drawn
            // in it.
            QCOMPARE(list->window()->font(), box->font());
            QCOMPARE(list->font(), box->font());
            QCOMPARE(list->model()->rowCount(), box->count());
            QVERIFY(list->window()->width() >= box->width());
            box->hidePopup();
            QTRY_VERIFY(!list->isVisible());
        }
    }

    void aFieldReadBeforeItsPageShowsHasItsDefault() {
        // Edit5 (the game folder) and ComboBox32 lie on pages not built yet.
        for (const char* name : {"Edit5", "ComboBox32"}) {
            const FieldDefinition* definition = findField(name);
            QVERIFY(definition);
            QCOMPARE(form().options().text(name), std::string(definition->defaultText));
        }
        QVERIFY(form().isPageBuilt(1));
        QVERIFY(form().isPageBuilt(2));
        QVERIFY(!form().isPageBuilt(3)); // nothing else was asked for
        // A written field keeps its text; unknown names stay unknown.
        form().options().setText("Edit1", "mwhe");
        QCOMPARE(form().options().text("Edit1"), std::string("mwhe"));
        QVERIFY(form().options().widget("NoSuchField") == nullptr);
        QVERIFY(form().control("NoSuchControl") == nullptr);
    }

    void aPageShownByTheKeyboardTakesTheFocus() {
        const auto& pages = ui::mainWindowPages();
        QWidget* first = form().control(tabOrderOf(pages[0]).front());
        form().PageControl1->setCurrentIndex(0);
        first->setFocus(Qt::MouseFocusReason);
        QVERIFY(first->hasFocus());
        QVERIFY(!form().isPageBuilt(1));

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(form().PageControl1->currentIndex(), 1);
        QVERIFY(form().isPageBuilt(1));
        // As with every page built at once: the first control of the new page in tab order.
        QWidget* expected = form().control(tabOrderOf(pages[1]).front());
        QCOMPARE(QApplication::focusWidget(), expected);
        QVERIFY(expected->isVisible());
    }

    void pagesBuiltInAnyOrderKeepTheWholeTabOrder() {
        for (int page : {4, 2, 3, 1})
            form().control(ui::mainWindowPages()[static_cast<std::size_t>(page)].rows.front().name);
        for (int i = 0; i < kPages; ++i)
            QVERIFY(form().isPageBuilt(i));

        std::vector<QWidget*> expected;
        QSet<QWidget*> controls;
        for (const auto& page : ui::mainWindowPages())
            for (std::string_view name : tabOrderOf(page)) {
                expected.push_back(form().control(name));
                controls.insert(expected.back());
            }
        // The focus chain from the page tabs, controls only (the choice boxes' own edit fields
        // and other widgets left out).
        std::vector<QWidget*> chain;
        QWidget* tabs = form().PageControl1->tabBar();
        for (QWidget* w = tabs->nextInFocusChain(); w != tabs && chain.size() < expected.size();
             w = w->nextInFocusChain())
            if (controls.contains(w))
                chain.push_back(w);
        QCOMPARE(chain, expected);
    }
};

QTEST_MAIN(PageBuildingTest)
#include "page_building_test.moc"
