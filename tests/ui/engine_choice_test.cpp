// The engine drop-down below "Game spelling" (run at 96, 120 and 192 pixels per inch): where it
// sits, its choice kept in the registry and removed by Partial Uninstall, and what it changes:
// the console block, the list of what the engine ignores shown once, and the folder the files are
// saved in.
#include "actions/app/program_layout.h"
#include "platform/hive_registry.h"
#include "tests/ui/test_support.h"
#include "ui/animation/animate2.h"
#include "ui/main_window.h"
#include "ui/output_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>
#include <optional>

using namespace setwright;
using namespace setwright::test;

namespace {

constexpr int kConsolePage = 2;

std::optional<RegistryValue> stored(const char* name) {
    HiveRegistry registry(programHostLayout());
    return registry.readValue("tobrix", name);
}

} // namespace

class EngineChoiceTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir userHome_; // HOME, below which the engines keep their folders
    QByteArray savedHome_;
    std::unique_ptr<ProgramRun> run_;

    ui::TForm1& form() { return run_->form(); }
    // Made with the tick box it stands below, when the console page is built.
    QComboBox* choice() {
        form().control("CheckBox21");
        return qobject_cast<QComboBox*>(form().control("ComboBox37"));
    }
    QCheckBox* tickBox() { return qobject_cast<QCheckBox*>(form().control("CheckBox21")); }

    void choose(int entry) {
        form().PageControl1->setCurrentIndex(kConsolePage);
        QComboBox* box = choice();
        QVERIFY(box && box->isVisible());
        box->setFocus(Qt::TabFocusReason);
        box->setCurrentIndex(entry);
        emit box->activated(entry); // as a pick from its list does
    }

    // Presses the button; while the output window shows, runs whileShown, then closes it.
    void press(QPushButton* button, const std::function<void()>& whileShown) {
        ui::TForm2& output = run_->windows().form2();
        bool ran = false;
        auto* poll = new QTimer(&form());
        poll->setInterval(10);
        connect(poll, &QTimer::timeout, poll, [&, poll] {
            if (!output.isVisible())
                return;
            poll->stop();
            poll->deleteLater();
            ran = true;
            whileShown();
            if (output.isVisible())
                output.close();
        });
        poll->start();
        QTest::mouseClick(button, Qt::LeftButton);
        QTRY_VERIFY(ran);
        QTRY_VERIFY(!output.isVisible());
    }

private slots:
    void init() {
        savedHome_ = qgetenv("HOME");
        qputenv("HOME", userHome_.path().toLocal8Bit());
        run_ = std::make_unique<ProgramRun>();
    }
    void cleanup() {
        run_.reset();
        qputenv("HOME", savedHome_);
    }

    void runsAtTheResolutionAsked() {
        QCOMPARE(form().logicalDpiY(), qgetenv("SETWRIGHT_TEST_DPI").toInt());
    }

    void sitsBelowTheTickBoxOverlappingNothing() {
        QComboBox* box = choice();
        QVERIFY(box);
        QCOMPARE(box->count(), 3);
        QCOMPARE(box->itemText(0), QStringLiteral("id 3.21"));
        QCOMPARE(box->itemText(1), QStringLiteral("Yamagi Quake II"));
        QCOMPARE(box->itemText(2), QStringLiteral("Q2PRO"));
        QCOMPARE(box->currentIndex(), 0);
        QVERIFY(!box->isEditable());
        QVERIFY(!box->toolTip().isEmpty());
        QWidget* panel = form().Panel[kConsolePage];
        QCOMPARE(box->parentWidget(), panel);
        QVERIFY(panel->rect().contains(box->geometry()));
        // The longest entry shows whole beside the arrow.
        QVERIFY(box->sizeHint().width() <= box->width());
        for (QObject* child : panel->children()) {
            auto* other = qobject_cast<QWidget*>(child);
            if (!other || other == box || other == form().Image[kConsolePage])
                continue;
            QVERIFY2(!box->geometry().intersects(other->geometry()),
                     qPrintable(other->objectName()));
        }
        const QRect animation(panel->mapFrom(&form(), form().Animate2->pos()),
                              form().Animate2->size());
        QVERIFY(!box->geometry().intersects(animation));
    }

    void choosingStoresTheEngineAndTicksGameSpelling() {
        QVERIFY(!stored("GameEngine"));
        choose(2);
        QVERIFY(tickBox()->isChecked());
        QCOMPARE(stored("GameEngine"), std::optional(RegistryValue{reg_type::string, "q2pro"}));
        QCOMPARE(stored("GameSpelling"), std::optional(RegistryValue{reg_type::string, "1"}));
        QCOMPARE(run_->dialogs().shown, QStringList());

        run_->restart();
        QCOMPARE(choice()->currentIndex(), 2);

        form().PageControl1->setCurrentIndex(4);
        QTest::mouseClick(form().Button6, Qt::LeftButton);
        QVERIFY(!stored("GameEngine"));
        QCOMPARE(choice()->currentIndex(), 0);
    }

    // Q2PRO: its names only, what it ignores said once and written last, the files saved in the
    // folder it reads first (made when the dialog opens).
    void theBlockAndItsFolderAreTheEnginesOwn() {
        choose(2);
        const QString folder = QDir(userHome_.path()).filePath(QStringLiteral(".q2pro/baseq2"));
        const QString ignored =
            QStringLiteral("not read by Q2PRO: gl_ztrick gl_skymip gl_flashblend gl_playermip "
                           "gl_saturatelighting scr_showturtle sw_waterwarp");
        for (int time = 0; time < 2; ++time) {
            press(form().Button3, [&] {
                const QListWidget* list = run_->windows().form2().ListBox2;
                QCOMPARE(list->item(0)->text(), QStringLiteral("set gl_dynamic 1"));
                QCOMPARE(list->item(list->count() - 1)->text(), QStringLiteral("// ") + ignored);
                QVERIFY(list->findItems(QStringLiteral("set gl_ztrick"), Qt::MatchStartsWith)
                            .isEmpty());
                QTest::mouseClick(run_->windows().form2().BitBtn2, Qt::LeftButton);
            });
        }
        QCOMPARE(run_->dialogs().shown, QStringList{QStringLiteral("N") + ignored.mid(1)});
        QCOMPARE(QDir(run_->dialogs().saveRequests.back().initialFolder), QDir(folder));
        QVERIFY(QDir(folder).exists());

        form().PageControl1->setCurrentIndex(3);
        press(form().Button4,
              [&] { QTest::mouseClick(run_->windows().form2().BitBtn3, Qt::LeftButton); });
        QCOMPARE(QDir(run_->dialogs().saveRequests.back().initialFolder), QDir(folder));
    }

    // Unticking Game spelling writes the program's own block again, whatever engine is chosen.
    void withoutGameSpellingTheBlockIsTheProgramsOwn() {
        choose(1);
        form().PageControl1->setCurrentIndex(kConsolePage);
        QTest::mouseClick(tickBox(), Qt::LeftButton, {},
                          QPoint(tickBox()->height() / 2, tickBox()->height() / 2));
        QVERIFY(!tickBox()->isChecked());
        press(form().Button3, [&] {
            QCOMPARE(run_->windows().form2().ListBox2->item(0)->text(),
                     QStringLiteral("SET Gl_dynamic 1"));
        });
        QCOMPARE(run_->dialogs().shown, QStringList());
    }
};

QTEST_MAIN(EngineChoiceTest)
#include "engine_choice_test.moc"
