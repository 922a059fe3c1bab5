// "Game spelling" on the console page: where the tick box sits (run at 96 and at 120 pixels per
// inch), its state kept in the registry from one start to the next and removed by Partial
// Uninstall, and the console block it makes, in the output window and in the saved file.
#include "actions/app/program_layout.h"
#include "platform/hive_registry.h"
#include "tests/ui/page_overlap.h"
#include "tests/ui/test_support.h"
#include "ui/animation/animate2.h"
#include "ui/main_window.h"
#include "ui/output_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <memory>
#include <optional>
#include <string>

using namespace setwright;
using namespace setwright::test;

namespace {

constexpr int kConsolePage = 2;

// The console block with every field at its default, under the names the game reads, written for
// id 3.21: it ends with what that engine ignores.
const QStringList kGameBlock = {
    QStringLiteral("set gl_dynamic 1"),
    QStringLiteral("set gl_ztrick 0"),
    QStringLiteral("set gl_skymip 0"),
    QStringLiteral("set gl_flashblend 0"),
    QStringLiteral("set gl_polyblend 1"),
    QStringLiteral("set gl_playermip 0"),
    QStringLiteral("set gl_saturatelighting 0"),
    QStringLiteral("set gl_picmip 0"),
    QStringLiteral("set gl_texturemode gl_linear_mipmap_nearest "),
    QStringLiteral("set fov 90"),
    QStringLiteral("set allow_download 1"),
    QStringLiteral("set m_filter 0"),
    QStringLiteral("set cl_maxfps 1000"),
    QStringLiteral("set crosshair 0 "),
    QStringLiteral("set freelook 0"),
    QStringLiteral("set m_pitch 0.022"),
    QStringLiteral("set m_yaw 0.022"),
    QStringLiteral("// notarget is a cheat command, not a setting: type notarget in the console "
                   "to toggle it"),
    QStringLiteral("set scr_conspeed 3"),
    QStringLiteral("set scr_showturtle 0"),
    QStringLiteral("set sensitivity 5.5"),
    QStringLiteral("set sw_waterwarp 1"),
    QStringLiteral("exec alias.cfg"),
    QStringLiteral("// gl_saturatelighting takes effect in single player only, sw_waterwarp with "
                   "the software renderer only"),
    QStringLiteral("// not read by id 3.21 with its OpenGL renderer: gl_playermip scr_showturtle "
                   "sw_waterwarp"),
};

// The value as the registry file holds it; nothing when missing.
std::optional<RegistryValue> storedChoice() {
    HiveRegistry registry(programHostLayout());
    return registry.readValue("tobrix", "GameSpelling");
}

QStringList listTexts(const QListWidget* list) {
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts.append(list->item(i)->text());
    return texts;
}

QByteArray crlf(const QStringList& lines) {
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += line.toLatin1() + "\r\n";
    return bytes;
}

} // namespace

class GameSpellingTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ProgramRun> run_;

    ui::TForm1& form() { return run_->form(); }
    QCheckBox* tickBox() { return qobject_cast<QCheckBox*>(form().control("CheckBox21")); }

    void clickTickBox() {
        form().PageControl1->setCurrentIndex(kConsolePage);
        QCheckBox* box = tickBox();
        QVERIFY(box && box->isVisible());
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->height() / 2, box->height() / 2));
    }

    // "Make quake2 autoexec"; while the output window shows, runs whileShown, then closes it
    // unless whileShown did.
    void makeConsoleBlock(const std::function<void()>& whileShown) {
        form().PageControl1->setCurrentIndex(kConsolePage);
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
        QTest::mouseClick(form().Button3, Qt::LeftButton);
        QTRY_VERIFY(ran);
        QTRY_VERIFY(!output.isVisible());
    }

    void setGameFolder(const QString& folder) {
        auto* edit5 = qobject_cast<QLineEdit*>(form().control("Edit5"));
        QVERIFY(edit5);
        edit5->setText(folder);
    }

    static void writeFile(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(bytes), bytes.size());
    }

    static QByteArray readFile(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
    }

private slots:
    void init() { run_ = std::make_unique<ProgramRun>(); }
    void cleanup() { run_.reset(); }

    void sitsOnTheConsolePageOverlappingNothing() {
        QCheckBox* box = tickBox();
        QVERIFY(box);
        QCOMPARE(box->text(), QStringLiteral("Game spelling"));
        QCOMPARE(
            box->toolTip(),
            QStringLiteral(
                "Write the settings under the names the game reads, so that the game takes them"));
        QVERIFY(!box->isChecked());
        // A caption over the backdrop, like the page's other captions there.
        QVERIFY(!box->autoFillBackground());
        const QString overlap = overlapOnPage(form(), kConsolePage, *box);
        QVERIFY2(overlap.isEmpty(), qPrintable(overlap));
        // The whole caption shows beside the box (its font narrowed if need be, as for every
        // caption on the pages).
        const int indicator = box->style()->pixelMetric(QStyle::PM_IndicatorWidth) +
                              box->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing);
        const int caption = QFontMetrics(box->font()).horizontalAdvance(box->text());
        QVERIFY2(indicator + caption <= box->width(),
                 qPrintable(QStringLiteral("%1 + %2 > %3 (stretch %4)")
                                .arg(indicator)
                                .arg(caption)
                                .arg(box->width())
                                .arg(box->font().stretch())));
    }

    // Tab goes from "Make quake2 autoexec" to the tick box below it.
    void tabReachesTheTickBoxAfterTheButtonAbove() {
        form().PageControl1->setCurrentIndex(kConsolePage);
        QWidget* button = form().control("Button3");
        QVERIFY(button);
        button->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), button);
        QTest::keyClick(button, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(tickBox()));
    }

    void tickingStoresTheChoiceForTheNextStart() {
        QVERIFY(!storedChoice());
        clickTickBox();
        QVERIFY(tickBox()->isChecked());
        QCOMPARE(storedChoice(), std::optional(RegistryValue{reg_type::string, "1"}));
        QCOMPARE(run_->dialogs().shown, QStringList());

        run_->restart();
        QVERIFY(run_->dialogs().asked.isEmpty()); // a normal start: the section is untouched
        QVERIFY(!form().isPageBuilt(kConsolePage));
        QVERIFY(tickBox()->isChecked());

        // Unticked with the keyboard, and so for the start after.
        form().PageControl1->setCurrentIndex(kConsolePage);
        tickBox()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(tickBox(), Qt::Key_Space);
        QVERIFY(!tickBox()->isChecked());
        QCOMPARE(storedChoice(), std::optional(RegistryValue{reg_type::string, "0"}));
        run_->restart();
        QVERIFY(!tickBox()->isChecked());
        QCOMPARE(run_->dialogs().shown, QStringList());
    }

    void partialUninstallRemovesTheChoice() {
        clickTickBox();
        QVERIFY(storedChoice());
        form().PageControl1->setCurrentIndex(4);
        QTest::mouseClick(form().Button6, Qt::LeftButton);
        QCOMPARE(run_->dialogs().shown, QStringList{QStringLiteral("Registry values are removed")});
        QVERIFY(!storedChoice());
        QVERIFY(!tickBox()->isChecked()); // it shows what is stored: nothing
        QVERIFY(!storedChoice());

        run_->restart();
        QCOMPARE(run_->dialogs().asked.size(), 1); // the first start again
        QVERIFY(!tickBox()->isChecked());
    }

    // Uninstalled before the console page was ever built: the page, built later, holds nothing
    // of the choice stored at the start.
    void aPageBuiltAfterPartialUninstallShowsNoChoice() {
        clickTickBox();
        run_->restart();
        QVERIFY(!form().isPageBuilt(kConsolePage));
        form().PageControl1->setCurrentIndex(4);
        QTest::mouseClick(form().Button6, Qt::LeftButton);
        form().PageControl1->setCurrentIndex(kConsolePage);
        QVERIFY(!tickBox()->isChecked());
        QVERIFY(!storedChoice());
    }

    void tickingAfterPartialUninstallStoresItAgain() {
        form().PageControl1->setCurrentIndex(4);
        QTest::mouseClick(form().Button6, Qt::LeftButton);
        clickTickBox();
        QCOMPARE(storedChoice(), std::optional(RegistryValue{reg_type::string, "1"}));
        HiveRegistry registry(programHostLayout());
        QVERIFY(!registry.keyExists("tobrix\\tobrix")); // still no completed first start

        run_->restart();
        QCOMPARE(run_->dialogs().asked.size(), 1);
        QVERIFY(tickBox()->isChecked());
    }

    // While the registry file cannot be changed the click is reported; once it can, the next
    // click stores the choice (each click opens a store of its own).
    void aClickAfterTheRegistryCameBackStoresTheChoice() {
        run_.reset();
        run_ = std::make_unique<ProgramRun>(ProgramRun::Start::Later);
        const QString lock = run_->home().hiveFile() + QStringLiteral(".lock");
        QVERIFY(QDir().mkpath(lock)); // a folder where the lock file goes: every change fails
        run_->start();
        run_->dialogs().shown.clear(); // the first start's own failure is start_up_test's business

        clickTickBox();
        QVERIFY(tickBox()->isChecked());
        QCOMPARE(run_->dialogs().shown,
                 QStringList{QStringLiteral("error: Failed to set data for 'GameSpelling'")});
        QVERIFY(!storedChoice());

        QVERIFY(QDir(lock).removeRecursively());
        clickTickBox();
        QCOMPARE(storedChoice(), std::optional(RegistryValue{reg_type::string, "0"}));
        clickTickBox();
        QCOMPARE(storedChoice(), std::optional(RegistryValue{reg_type::string, "1"}));
        QCOMPARE(run_->dialogs().shown.size(), 1);
    }

    void aStoredChoiceOfTheWrongTypeIsReportedAndLeftOff() {
        run_->stop(); // after a completed first start
        QByteArray hive = run_->home().hiveText().toLatin1();
        hive.replace("[HKEY_CURRENT_USER\\tobrix]\r\n",
                     "[HKEY_CURRENT_USER\\tobrix]\r\n\"GameSpelling\"=dword:00000001\r\n");
        run_->home().writeHive(hive);
        QVERIFY(storedChoice());
        run_->start();
        QCOMPARE(run_->dialogs().shown,
                 QStringList{QStringLiteral("error: Invalid data type for 'GameSpelling'")});
        QVERIFY(form().Animate2->isPlaying()); // the rest of the start-up ran
        QVERIFY(!tickBox()->isChecked());
    }

    void theOutputWindowShowsAndSavesTheBlockInTheGamesSpelling() {
        const QString saved = QDir(run_->home().path()).filePath(QStringLiteral("config.cfg"));
        makeConsoleBlock([&] {
            QCOMPARE(listTexts(run_->windows().form2().ListBox2).value(0),
                     QStringLiteral("SET Gl_dynamic 1"));
        });

        clickTickBox();
        run_->dialogs().saveAnswer = saved;
        makeConsoleBlock([&] {
            QCOMPARE(listTexts(run_->windows().form2().ListBox2), kGameBlock);
            QTest::mouseClick(run_->windows().form2().BitBtn2, Qt::LeftButton);
        });
        QFile file(saved);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), crlf(kGameBlock));
    }

    // The game rewrites config.cfg when it ends; it runs autoexec.cfg at every start and never
    // writes it.
    void theGameSpellingBlockIsSavedAsAutoexecCfgInBaseq2() {
        const QString game = QDir(run_->home().path()).filePath(QStringLiteral("quake 2"));
        QVERIFY(QDir().mkpath(game));
        setGameFolder(game);
        run_->dialogs().saveAnswer.reset();
        makeConsoleBlock(
            [&] { QTest::mouseClick(run_->windows().form2().BitBtn2, Qt::LeftButton); });
        QCOMPARE(run_->dialogs().saveRequests.back().fileName, QStringLiteral("config"));

        clickTickBox();
        makeConsoleBlock(
            [&] { QTest::mouseClick(run_->windows().form2().BitBtn2, Qt::LeftButton); });
        const ui::SaveRequest noBaseq2 = run_->dialogs().saveRequests.back();
        QCOMPARE(noBaseq2.title, QStringLiteral("save your autoexec.cfg"));
        QCOMPARE(noBaseq2.fileName, QStringLiteral("autoexec"));
        QCOMPARE(noBaseq2.defaultSuffix, QStringLiteral("cfg"));
        QCOMPARE(QDir(noBaseq2.initialFolder), QDir(game));

        QVERIFY(QDir(game).mkpath(QStringLiteral("baseq2")));
        makeConsoleBlock(
            [&] { QTest::mouseClick(run_->windows().form2().BitBtn2, Qt::LeftButton); });
        QCOMPARE(QDir(run_->dialogs().saveRequests.back().initialFolder),
                 QDir(QDir(game).filePath(QStringLiteral("baseq2"))));
    }

    // A file with lines of the player's own: the question, then only the program's lines go.
    void savingIntoThePlayersOwnFileOffersToKeepTheirLines() {
        const QString saved = QDir(run_->home().path()).filePath(QStringLiteral("autoexec.cfg"));
        const QByteArray old = "bind x +attack\r\nset fov 100\r\nexec alias.cfg\r\n";
        writeFile(saved, old);
        clickTickBox();
        run_->dialogs().saveAnswer = saved;
        run_->dialogs().mergeAnswer = ui::SaveChoice::Merge;
        makeConsoleBlock(
            [&] { QTest::mouseClick(run_->windows().form2().BitBtn2, Qt::LeftButton); });
        QCOMPARE(run_->dialogs().mergeQuestions, QStringList{QDir::toNativeSeparators(saved)});
        QCOMPARE(readFile(saved), "bind x +attack\r\n" + crlf(kGameBlock));
        QCOMPARE(readFile(saved + QStringLiteral(".bak")), old);

        // Cancel writes nothing; replacing writes the block alone.
        run_->dialogs().mergeAnswer = ui::SaveChoice::Cancel;
        writeFile(saved, old);
        makeConsoleBlock(
            [&] { QTest::mouseClick(run_->windows().form2().BitBtn2, Qt::LeftButton); });
        QCOMPARE(readFile(saved), old);
        run_->dialogs().mergeAnswer = ui::SaveChoice::Replace;
        makeConsoleBlock(
            [&] { QTest::mouseClick(run_->windows().form2().BitBtn2, Qt::LeftButton); });
        QCOMPARE(readFile(saved), crlf(kGameBlock));

        // A file of the program's lines only asks nothing.
        makeConsoleBlock(
            [&] { QTest::mouseClick(run_->windows().form2().BitBtn2, Qt::LeftButton); });
        QCOMPARE(run_->dialogs().mergeQuestions.size(), 3);
        // What the engine ignores was said once, when the block was first made.
        QCOMPARE(run_->dialogs().shown,
                 QStringList{QStringLiteral("Not read by id 3.21 with its OpenGL renderer: "
                                            "gl_playermip scr_showturtle sw_waterwarp")});
    }
};

QTEST_MAIN(GameSpellingTest)
#include "game_spelling_test.moc"
