// "Game program" on the command line page: where the field and its "…" button sit (run at 96, 120
// and 192 pixels per inch), the stored program shown at start and kept when edited, the launchers
// "Make startup icon" writes beside the shortcuts with it, and what a missing program or none at
// all brings.
#include "actions/app/program_layout.h"
#include "model/field_names.h"
#include "platform/hive_registry.h"
#include "platform/host_paths.h"
#include "tests/support/desktop_launch.h"
#include "tests/ui/page_overlap.h"
#include "tests/ui/test_support.h"
#include "ui/main_window.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

using namespace setwright;
using namespace setwright::test;

namespace {

constexpr int kCommandLinePage = 1;
constexpr int kAboutPage = 4;

// The value as the registry file holds it; nothing when missing.
std::optional<RegistryValue> storedProgram() {
    HiveRegistry registry(programHostLayout());
    return registry.readValue("tobrix", "GameProgram");
}

std::optional<RegistryValue> stored(const QString& text) {
    return RegistryValue{reg_type::string, text.toStdString()};
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

} // namespace

class GameProgramTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ProgramRun> run_;

    ui::TForm1& form() { return run_->form(); }
    QLineEdit* field() { return qobject_cast<QLineEdit*>(form().control("Edit14")); }
    QDir desktop() { return QDir(run_->home().desktop()); }
    QStringList desktopFiles(const QString& pattern) {
        return desktop().entryList({pattern}, QDir::Files, QDir::Name);
    }

    // Types into the field as a player does; the focus stays in it.
    void type(const QString& text) {
        form().PageControl1->setCurrentIndex(kCommandLinePage);
        QLineEdit* edit = field();
        edit->setFocus(Qt::MouseFocusReason);
        QTRY_VERIFY(edit->hasFocus());
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    }
    // A new run whose PATH holds no game program (the window looks in the PATH it started with).
    void startWhereNoGameProgramIsFound() {
        run_.reset();
        run_ = std::make_unique<ProgramRun>(ProgramRun::Start::Later);
        const QByteArray path = qgetenv("PATH");
        const QString empty = QDir(run_->home().path()).filePath(QStringLiteral("empty"));
        QVERIFY(QDir().mkpath(empty));
        qputenv("PATH", empty.toLocal8Bit());
        run_->start();
        qputenv("PATH", path);
    }
    // "Make startup icon", clicked: the field loses the focus to the button first.
    void makeStartupIcon() {
        form().PageControl1->setCurrentIndex(kCommandLinePage);
        QTest::mouseClick(form().Button2, Qt::LeftButton);
    }

private slots:
    void init() { run_ = std::make_unique<ProgramRun>(); }
    void cleanup() { run_.reset(); }

    void sitsOnTheCommandLinePageOverlappingNothing_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::newRow("caption") << "Label66"
                                 << "Game program";
        QTest::newRow("field") << "Edit14"
                               << "";
        QTest::newRow("choose button") << "Button7" << QStringLiteral("\u2026");
    }
    void sitsOnTheCommandLinePageOverlappingNothing() {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QWidget* control = form().control(name.toStdString());
        QVERIFY(control);
        if (auto* label = qobject_cast<QLabel*>(control))
            QCOMPARE(label->text(), text);
        if (auto* button = qobject_cast<QPushButton*>(control))
            QCOMPARE(button->text(), text);
        // Each says what it is for.
        QVERIFY(!control->toolTip().isEmpty());
        const QString overlap = overlapOnPage(form(), kCommandLinePage, *control);
        QVERIFY2(overlap.isEmpty(), qPrintable(overlap));
    }

    void theHintSaysWhatTheProgramIsFor() {
        const QString hint = field()->toolTip();
        QVERIFY2(hint.contains(QStringLiteral("starts the game on this computer")),
                 qPrintable(hint));
        QVERIFY2(hint.contains(QStringLiteral("Linux launchers")), qPrintable(hint));
        QCOMPARE(form().control("Label66")->toolTip(), hint);
    }

    // Empty at the first start, with the program found in PATH shown in its place.
    void anEmptyFieldShowsTheDefault() {
        QCOMPARE(field()->text(), QString());
        QCOMPARE(field()->placeholderText(), run_->home().gameProgram());
        QVERIFY(!storedProgram());
    }

    void theStoredProgramShowsAtStart() {
        run_->stop();
        QByteArray hive = run_->home().hiveText().toLatin1();
        hive.replace("[HKEY_CURRENT_USER\\tobrix]\r\n",
                     "[HKEY_CURRENT_USER\\tobrix]\r\n\"GameProgram\"=\"/opt/quake 2/q2pro\"\r\n");
        run_->home().writeHive(hive);
        run_->start();
        QCOMPARE(run_->dialogs().shown, QStringList());
        QCOMPARE(field()->text(), QStringLiteral("/opt/quake 2/q2pro"));
    }

    // Typed, kept for the next start, and started by the launchers beside the shortcuts.
    void aTypedProgramIsStartedByTheLaunchers() {
        const QString folder = QDir(run_->home().path()).filePath(QStringLiteral("my games"));
        QVERIFY(QDir().mkpath(folder));
        const QString probe =
            QString::fromStdString(setwright::test::writeArgumentProbe(folder.toStdString()));
        type(probe);
        makeStartupIcon();
        QCOMPARE(run_->dialogs().shown, QStringList());
        QCOMPARE(storedProgram(), stored(probe));

        const QStringList written = desktopFiles(QStringLiteral("Q2*"));
        QVERIFY2(written.contains(QStringLiteral("Q2startup by Tobrix.lnk")) &&
                     written.contains(QStringLiteral("Q2startup by Tobrix.desktop")),
                 qPrintable(written.join(QLatin1Char(','))));
        const QString launcher = desktop().filePath(QStringLiteral("Q2startup by Tobrix.desktop"));
        // The blank in the folder's name quoted, as Exec wants it.
        QVERIFY2(readFile(launcher).contains("\nExec=\"" + probe.toUtf8() + "\""),
                 readFile(launcher).constData());
        const setwright::test::ProbeRun started =
            setwright::test::launchAndReadProbe(launcher.toStdString(), folder.toStdString());
        QVERIFY(started.started);

        run_->restart();
        QCOMPARE(field()->text(), probe);
    }

    // A program that is not there: said so, nothing written, and neither the field nor the stored
    // value lost.
    void aMissingProgramIsReportedAndNothingIsLost() {
        const QString missing = QDir(run_->home().path()).filePath(QStringLiteral("no/quake2"));
        type(missing);
        makeStartupIcon();
        QCOMPARE(run_->dialogs().shown,
                 QStringList{QStringLiteral("error: Cannot find the game program '") + missing +
                             QStringLiteral("' (a command in PATH or a full path)")});
        QCOMPARE(desktopFiles(QStringLiteral("Q2*")), QStringList());
        QCOMPARE(field()->text(), missing);
        QCOMPARE(storedProgram(), stored(missing));
    }

    // No program named and none found: the shortcuts alone, and the message once.
    void withoutAGameProgramTheShortcutsComeAloneAndItIsSaidOnce() {
        startWhereNoGameProgramIsFound();

        form().PageControl1->setCurrentIndex(kCommandLinePage);
        QCOMPARE(field()->placeholderText(), QStringLiteral("none found"));
        makeStartupIcon();
        // The window's message speaks of the window, not of the command line's options.
        QCOMPARE(run_->dialogs().shown,
                 QStringList{QStringLiteral(
                     "No launchers were written beside the shortcuts: no game program was found. "
                     "Name one under \"Game program\" on the page \"quake2 command line "
                     "options\".")});
        QVERIFY(!desktopFiles(QStringLiteral("Q2*.lnk")).isEmpty());
        QCOMPARE(desktopFiles(QStringLiteral("*.desktop")), QStringList());
    }

    // A program named once, then none (Partial Uninstall clears it) and none found: the old
    // launcher beside the rewritten shortcut goes, and the message says so.
    void aLauncherThatCannotBeRewrittenIsRemovedAndSaidSo() {
        startWhereNoGameProgramIsFound();

        type(run_->home().gameProgram());
        makeStartupIcon();
        QCOMPARE(run_->dialogs().shown, QStringList());
        QCOMPARE(desktopFiles(QStringLiteral("*.desktop")),
                 QStringList{QStringLiteral("Q2startup by Tobrix.desktop")});

        form().PageControl1->setCurrentIndex(kAboutPage);
        QTest::mouseClick(form().Button6, Qt::LeftButton); // Partial Uninstall
        QCOMPARE(field()->text(), QString());
        run_->dialogs().shown.clear();
        makeStartupIcon();
        QCOMPARE(run_->dialogs().shown,
                 QStringList{QStringLiteral(
                     "No launchers were written beside the shortcuts: no game program was found. "
                     "Name one under \"Game program\" on the page \"quake2 command line "
                     "options\". The launchers written beside them before were removed, so that "
                     "none starts the old setup: Q2startup by Tobrix.desktop.")});
        QCOMPARE(desktopFiles(QStringLiteral("*.desktop")), QStringList());
        QCOMPARE(desktopFiles(QStringLiteral("Q2*.lnk")),
                 QStringList{QStringLiteral("Q2startup by Tobrix.lnk")});
    }

    void theDialogChoosesOneProgram() {
        const QString chosen = run_->home().gameProgram();
        run_->dialogs().openAnswer = QStringList{chosen};
        form().PageControl1->setCurrentIndex(kCommandLinePage);
        QTest::mouseClick(form().Button7, Qt::LeftButton);
        QCOMPARE(run_->dialogs().openRequests.size(), 1);
        QVERIFY(run_->dialogs().openRequests.front().oneFile);
        QCOMPARE(field()->text(), chosen);
        QCOMPARE(storedProgram(), stored(chosen));

        // Cancel changes nothing; the next dialog opens where the program lies.
        run_->dialogs().openAnswer.clear();
        QTest::mouseClick(form().Button7, Qt::LeftButton);
        QCOMPARE(QDir(run_->dialogs().openRequests.back().initialFolder), QFileInfo(chosen).dir());
        QCOMPARE(field()->text(), chosen);
        QCOMPARE(storedProgram(), stored(chosen));
        QCOMPARE(run_->dialogs().shown, QStringList());
    }

    // Naming no folder of its own (a command found in PATH), the field's dialog opens in the
    // game folder where it exists, else in the home folder.
    void theDialogStartsInTheGameFolderOrHome() {
        form().PageControl1->setCurrentIndex(kCommandLinePage);
        QVERIFY(!QFileInfo(field()->text()).isAbsolute());
        const std::filesystem::path gameFolder =
            hostPath(run_->windows().services.layout, form().options().text(field::gameFolder));
        std::filesystem::remove_all(gameFolder);
        QTest::mouseClick(form().Button7, Qt::LeftButton);
        QCOMPARE(QDir(run_->dialogs().openRequests.back().initialFolder), QDir::home());

        std::filesystem::create_directories(gameFolder);
        QTest::mouseClick(form().Button7, Qt::LeftButton);
        QCOMPARE(QDir(run_->dialogs().openRequests.back().initialFolder),
                 QDir(QString::fromStdString(gameFolder.string())));
    }

    // Emptied, the field names no program again: the one found in PATH starts the game.
    void anEmptiedFieldLetsTheDefaultApplyAgain() {
        type(QStringLiteral("/nowhere/quake2"));
        form().Button2->setFocus(Qt::TabFocusReason);
        QCOMPARE(storedProgram(), stored(QStringLiteral("/nowhere/quake2")));
        type(QString());
        makeStartupIcon();
        QCOMPARE(run_->dialogs().shown, QStringList());
        // Kept empty: it names no program.
        QCOMPARE(storedProgram(), stored(QString()));
        QVERIFY(readFile(desktop().filePath(QStringLiteral("Q2startup by Tobrix.desktop")))
                    .contains("\nExec=" + run_->home().gameProgram().toUtf8()));
        run_->restart();
        QCOMPARE(field()->text(), QString());
    }

    void partialUninstallClearsTheFieldAndTheValue() {
        type(run_->home().gameProgram());
        form().PageControl1->setCurrentIndex(kAboutPage);
        QCOMPARE(storedProgram(), stored(run_->home().gameProgram()));
        QTest::mouseClick(form().Button6, Qt::LeftButton);
        QCOMPARE(run_->dialogs().shown, QStringList{QStringLiteral("Registry values are removed")});
        QVERIFY(!storedProgram());
        QCOMPARE(field()->text(), QString());
        // Nothing stored again by looking at the page (the key stays gone).
        form().PageControl1->setCurrentIndex(kCommandLinePage);
        field()->setFocus(Qt::MouseFocusReason);
        form().Button2->setFocus(Qt::MouseFocusReason);
        QVERIFY(!HiveRegistry(programHostLayout()).keyExists("tobrix"));

        run_->restart();
        QCOMPARE(run_->dialogs().asked.size(), 1); // the first start again
        QCOMPARE(field()->text(), QString());
    }
};

QTEST_MAIN(GameProgramTest)
#include "game_program_test.moc"
