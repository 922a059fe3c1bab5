// The main window's start-up and "Partial Uninstall" against a real registry file and desktop
// folder in a temporary home.
#include "actions/app/program_layout.h"
#include "platform/hive_registry.h"
#include "tests/ui/test_support.h"
#include "ui/animation/animate2.h"
#include "ui/custom_alias_window.h"
#include "ui/main_window.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <memory>

using namespace setwright;
using namespace setwright::test;

namespace {

// Builds a new HiveRegistry for each call, so the value does not come through the registry object
// the windows hold. The layout is worked out at that moment from the environment, so a TestHome
// must be alive. A missing value gives nullopt, which keeps it apart from one stored as empty
// text.
std::optional<std::string> storedValue(const char* name) {
    HiveRegistry registry(programHostLayout());
    auto value = registry.readValue("tobrix\\tobrix", name);
    if (!value)
        return std::nullopt;
    return value->data;
}

// Asks for the outer key only, so it can be true while storedValue() finds nothing in the key
// below it.
bool programKeyExists() {
    HiveRegistry registry(programHostLayout());
    return registry.keyExists("tobrix");
}

} // namespace

// Each test declares its home, then the dialogs, then the windows. The home must set the
// environment before the windows read it, and destruction in reverse order takes the windows down
// while the dialogs they refer to still exist.
class StartUpTest : public QObject {
    Q_OBJECT

private slots:
    void firstStartAnsweredWithCancel() {
        TestHome home;
        RecordingDialogs dialogs; // no answer: Cancel gives the default text
        // The start-up runs while the main window is being constructed, so the question has been
        // asked and answered when this line is done. Anything a test wants to influence must be
        // set before it.
        ProgramWindows windows(dialogs);

        QCOMPARE(dialogs.asked.size(), 1);
        QCOMPARE(dialogs.asked[0].caption, QStringLiteral("Install location"));
        QCOMPARE(dialogs.asked[0].prompt, QStringLiteral("(notice the \\ at the end!!)"));
        QCOMPARE(dialogs.asked[0].defaultText, QStringLiteral("c:\\games\\Tobrix\\"));
        QCOMPARE(dialogs.asked[0].maxLength, 255);
        QCOMPARE(dialogs.shown, QStringList());

        // The accepted default ends in a backslash, and the stored path is that folder followed
        // directly by the file name.
        QCOMPARE(storedValue("filename"),
                 std::optional<std::string>("c:\\games\\Tobrix\\Q2SKULL.avi"));
        QCOMPARE(storedValue("fileico"),
                 std::optional<std::string>("c:\\games\\Tobrix\\q2ico.ico"));
        QVERIFY(QFileInfo(QDir(home.desktop()).filePath(QStringLiteral("Tobrix.lnk"))).isFile());
        QCOMPARE(windows.form1().installFolder(), std::string("c:\\games\\Tobrix\\"));
        QCOMPARE(windows.form1().Animate2->clipPath(),
                 std::string("c:\\games\\Tobrix\\Q2SKULL.avi"));
        QVERIFY(windows.form1().Animate2->isPlaying());
        QVERIFY(windows.form1().isVisible());

        // The next start is a normal one: no question.
        RecordingDialogs again;
        // Built in the same home while the first set of windows still exists: what the first start
        // stored is what keeps this one from asking.
        ProgramWindows second(again);
        QCOMPARE(again.asked.size(), 0);
        QCOMPARE(again.shown, QStringList());
        QVERIFY(second.form1().Animate2->isPlaying());
    }

    // Drive c: that the start cannot make ready: the clip's message says why, not only that the
    // clip cannot be opened, and nothing is stored, so the next start asks again.
    void aDriveCThatCannotBeMadeReadyIsReportedWithItsCause() {
#ifdef _WIN32
        QSKIP("Windows has drives of its own");
#endif
        TestHome home;
        const QString setwrightHome = QDir(home.path()).filePath(QStringLiteral("home"));
        const QString devices = QDir(setwrightHome).filePath(QStringLiteral("dosdevices"));
        QVERIFY(QDir().mkpath(setwrightHome));
        // An empty plain file takes the place of the folder that should hold the drives, so making
        // "c:" below it fails with "Not a directory".
        QFile blocking(devices);
        QVERIFY(blocking.open(QIODevice::WriteOnly));
        blocking.close();
        RecordingDialogs dialogs;
        ProgramWindows windows(dialogs);

        // Compares the whole list, so a further "Cannot open AVI." after this message would fail
        // the test too.
        QCOMPARE(dialogs.shown, QStringList{QStringLiteral("error: Cannot create drive c: ") +
                                            devices + QStringLiteral("/c:: Not a directory.")});
        QCOMPARE(storedValue("filename"), std::nullopt);
        QVERIFY(!windows.form1().Animate2->isPlaying());
    }

    void answerWithoutTheFinalBackslashStoresNothing() {
        TestHome home;
        RecordingDialogs dialogs;
        // Set before the windows are built, because the question comes up during their
        // construction.
        dialogs.answer = QStringLiteral("c:\\games\\x");
        ProgramWindows windows(dialogs);

        QCOMPARE(dialogs.shown, QStringList{QStringLiteral("error: Cannot open AVI.")});
        QCOMPARE(storedValue("filename"), std::nullopt);
        QCOMPARE(storedValue("fileico"), std::nullopt);
        QVERIFY(programKeyExists()); // key only: the next start asks again
        QVERIFY(!QFileInfo::exists(QDir(home.desktop()).filePath(QStringLiteral("Tobrix.lnk"))));
        QVERIFY(!windows.form1().Animate2->isPlaying());
        QVERIFY(windows.form1().isVisible());

        RecordingDialogs again;
        ProgramWindows second(again);
        // These dialogs have no answer set, so the second start goes on with the default folder;
        // only the fact that it asked is checked.
        QCOMPARE(again.asked.size(), 1);
    }

    void partialUninstallTwice() {
        TestHome home;
        RecordingDialogs dialogs;
        ProgramWindows windows(dialogs);
        QVERIFY(programKeyExists());
        ui::TForm1& form = windows.form1();
        // Pages count from 0. The page with the button is brought to the front first, since QTest
        // clicks at a position in the shown window.
        form.PageControl1->setCurrentIndex(4);
        QTest::mouseClick(form.Button6, Qt::LeftButton);
        QVERIFY(!programKeyExists());
        // The second click finds the key already gone. That counts as success: the same message
        // appears again, with no error.
        QTest::mouseClick(form.Button6, Qt::LeftButton);
        QCOMPARE(dialogs.shown, QStringList({QStringLiteral("Registry values are removed"),
                                             QStringLiteral("Registry values are removed")}));
        QVERIFY(!programKeyExists());
        QVERIFY(form.Animate2->isPlaying()); // the animation keeps playing
        // The uninstall is partial: it takes the registry key and leaves the desktop shortcut.
        QVERIFY(QFileInfo(QDir(home.desktop()).filePath(QStringLiteral("Tobrix.lnk"))).isFile());
    }

    void errorInStartUpIsShownAndTheWindowStillOpens() {
        TestHome home;
        // Written between the two constructors: TestHome has to make the folder first, and the
        // windows read the file as they are built.
        home.writeHive("this is no registry file\n");
        RecordingDialogs dialogs;
        ProgramWindows windows(dialogs);
        QCOMPARE(dialogs.shown.size(), 1);
        // Only the prefix is fixed, so the wording of the error may change; a failure prints the
        // text that came.
        QVERIFY2(dialogs.shown[0].startsWith(QStringLiteral("error: ")),
                 qPrintable(dialogs.shown[0]));
        QVERIFY(dialogs.asked.isEmpty());
        QVERIFY(windows.form1().isVisible());
        // The broken file is left as it was.
        QCOMPARE(home.hiveText(), QStringLiteral("this is no registry file\n"));
        // And the window works: a button still runs its action.
        windows.form1().PageControl1->setCurrentIndex(3);
        QTest::mouseClick(windows.form1().Button5, Qt::LeftButton);
        QTRY_VERIFY(windows.form3().isVisible());
    }

    void makeStartupIconWritesThePlannedShortcuts() {
        TestHome home;
        RecordingDialogs dialogs;
        ProgramWindows windows(dialogs);
        ui::TForm1& form = windows.form1();
        form.PageControl1->setCurrentIndex(1);
        QTest::mouseClick(form.Button2, Qt::LeftButton);
        QCOMPARE(dialogs.shown, QStringList());
        const QStringList written =
            QDir(home.desktop()).entryList({QStringLiteral("*.lnk")}, QDir::Files, QDir::Name);
        // Looks for one name instead of comparing the list, because the first start has already
        // put Tobrix.lnk on the same desktop.
        QVERIFY2(written.contains(QStringLiteral("Q2startup by Tobrix.lnk")),
                 qPrintable(written.join(QLatin1Char(','))));
    }
};

// Supplies main() with a QApplication and runs the private slots as tests. The moc file is
// included below because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(StartUpTest)
#include "start_up_test.moc"
