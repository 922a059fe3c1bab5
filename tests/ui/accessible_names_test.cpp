// What a screen reader hears: walked through Qt's accessibility interfaces, every control the
// player can reach on a page or window has a name, no two on one page share it, a field is named
// by its caption rather than by its value, and the output window's controls say their block.
#include "tests/ui/test_support.h"
#include "ui/custom_alias_window.h"
#include "ui/main_window.h"
#include "ui/main_window_pages.h"
#include "ui/output_window.h"
#include "ui/text_codec.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <map>

using namespace setwright;
using namespace setwright::test;

namespace {

// The names of the reachable controls under an interface, by name; a choice box's own parts
// (its text and its list) are the choice box.
void collectNames(QAccessibleInterface* node, std::multimap<QString, QString>& names) {
    if (node == nullptr || node->state().invisible)
        return;
    if (node->state().focusable) {
        const QObject* object = node->object();
        names.emplace(node->text(QAccessible::Name),
                      object != nullptr ? object->objectName() : QStringLiteral("?"));
    }
    if (node->role() == QAccessible::ComboBox)
        return;
    for (int i = 0; i < node->childCount(); ++i)
        collectNames(node->child(i), names);
}

// Fails on a reachable control without a name and on a name given twice.
void checkNames(QWidget* root, const QString& where) {
    std::multimap<QString, QString> names;
    collectNames(QAccessible::queryAccessibleInterface(root), names);
    QVERIFY2(!names.empty(), qPrintable(where));
    for (const auto& [name, control] : names) {
        QVERIFY2(!name.trimmed().isEmpty(),
                 qPrintable(QStringLiteral("%1: %2 has no name").arg(where, control)));
        QVERIFY2(names.count(name) == 1,
                 qPrintable(QStringLiteral("%1: \"%2\" is the name of %3 controls")
                                .arg(where, name)
                                .arg(names.count(name))));
    }
}

QString nameOf(QWidget* widget) {
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
}

} // namespace

class AccessibleNamesTest : public QObject {
    Q_OBJECT

private slots:
    void everyControlOfEveryPageHasANameOfItsOwn() {
        ProgramRun run;
        ui::TForm1& form = run.form();
        for (int page = 0; page < form.PageControl1->count(); ++page) {
            form.PageControl1->setCurrentIndex(page);
            checkNames(form.Panel[page], form.PageControl1->tabText(page));
            if (QTest::currentTestFailed())
                return;
        }
        run.windows().form2().show();
        checkNames(&run.windows().form2(), QStringLiteral("output window"));
        run.windows().form2().hide();
        run.windows().form3().showCustomAlias();
        checkNames(&run.windows().form3(), QStringLiteral("custom-alias window"));
    }

    void fieldsAreNamedByTheirCaptionsAndLabelsTiedToThem_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("name");
        QTest::newRow("choice box") << "ComboBox11"
                                    << "Label11"
                                    << "Field of Vision";
        QTest::newRow("caption with a blank") << "ComboBox8"
                                              << "Label9"
                                              << "No splash screen";
        QTest::newRow("text field") << "Edit5"
                                    << "Label52"
                                    << "Set game directory";
        QTest::newRow("key field") << "edit12"
                                   << "Label64"
                                   << "key for wide angle view";
        QTest::newRow("game program") << "Edit14"
                                      << "Label66"
                                      << "Game program";
    }

    void fieldsAreNamedByTheirCaptionsAndLabelsTiedToThem() {
        QFETCH(QString, field);
        QFETCH(QString, label);
        QFETCH(QString, name);
        ProgramRun run;
        QWidget* control = run.form().control(field.toStdString());
        QVERIFY(control != nullptr);
        QCOMPARE(nameOf(control), name);
        auto* tied = qobject_cast<QLabel*>(run.form().control(label.toStdString()));
        QVERIFY(tied != nullptr);
        QCOMPARE(tied->buddy(), control);
    }

    void theOutputWindowsControlsSayTheirBlock() {
        ProgramRun run;
        ui::TForm2& output = run.windows().form2();
        QCOMPARE(nameOf(output.ListBox1), QStringLiteral("3dfx lines"));
        QCOMPARE(nameOf(output.Memo1), QStringLiteral("Alias lines"));
        QCOMPARE(nameOf(output.Button1), QStringLiteral("Clear 3dfx"));
        QCOMPARE(nameOf(output.Button2), QStringLiteral("Clear config"));
        QCOMPARE(nameOf(output.Button3), QStringLiteral("Clear Alias"));
        QCOMPARE(nameOf(output.BitBtn2), QStringLiteral("Save config"));
    }

    void theBrowseButtonSaysWhatItDoes() {
        ProgramRun run;
        QCOMPARE(nameOf(run.form().control("Button7")), QStringLiteral("Choose the game program"));
        // A caption's shortcut letter is no part of its name.
        QCOMPARE(nameOf(run.form().control("Button1")), QStringLiteral("Make the 3dfx-ini"));
    }

    // Each page button keeps its caption as the page shows it, with one letter underlined as its
    // Alt shortcut, a letter no other button of its page uses; Alt with it presses the button.
    void pageButtonsHaveShortcutLettersOfTheirOwn() {
        ProgramRun run;
        ui::TForm1& form = run.form();
        const auto& pages = ui::mainWindowPages();
        for (std::size_t page = 0; page < pages.size(); ++page) {
            form.PageControl1->setCurrentIndex(static_cast<int>(page));
            QSet<QString> letters;
            for (const auto& row : pages[page].rows) {
                auto* button = qobject_cast<QPushButton*>(form.control(std::string(row.name)));
                if (button == nullptr || row.caption == "\x85")
                    continue;
                QString shown = button->text();
                shown.remove(shown.indexOf(QLatin1Char('&')), 1);
                QCOMPARE(shown, ui::fromAnsi(row.caption));
                const QKeySequence shortcut = QKeySequence::mnemonic(button->text());
                QVERIFY2(!shortcut.isEmpty(), qPrintable(shown));
                QVERIFY2(!letters.contains(shortcut.toString()), qPrintable(shown));
                letters.insert(shortcut.toString());
            }
        }
        form.PageControl1->setCurrentIndex(3);
        QApplication::processEvents();
        QSignalSpy pressed(qobject_cast<QPushButton*>(form.control("Button5")),
                           &QPushButton::clicked);
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QTest::keyClick(form.windowHandle(), Qt::Key_C, Qt::AltModifier); // as the system sends it
        QTRY_COMPARE(pressed.count(), 1); // pressed as by a click, a moment later
    }
};

QTEST_MAIN(AccessibleNamesTest)
#include "accessible_names_test.moc"
