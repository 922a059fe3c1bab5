// Reading saved files back in the window: Ctrl+O through the open dialog, files dropped onto the
// main window, the message of what was set and skipped, and the fields showing the values.
#include "actions/app/program_layout.h"
#include "platform/host_paths.h"
#include "tests/ui/test_support.h"
#include "ui/custom_alias_window.h"
#include "ui/dialogs.h"
#include "ui/main_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>
#include <QUrl>
#include <filesystem>
#include <memory>
#ifndef _WIN32
#include <sys/stat.h>
#endif

using namespace setwright;
using namespace setwright::test;

// Feeds saved files to the main window through both its entrances, the Ctrl+O dialog and drop
// events, and checks what arrives in the fields, the gamma values and the custom alias window.
// Every test works on a fresh program run made by init(). Input comes mostly from writeFile(),
// drop() hands it over as a desktop would, and each message the window shows is appended to
// dialogs().shown, which the tests compare in order. The answer of the open dialog has to be set
// before the key is pressed, because the key click runs the whole import before it returns.
class FileImportTest : public QObject {
    Q_OBJECT

private:
    // Null between tests: init() fills it and cleanup() empties it, so the helpers below may only
    // be called from inside a test.
    std::unique_ptr<ProgramRun> run_;

    ui::TForm1& form() { return run_->form(); }

    // Opened without the Text flag, so line ends and zero bytes reach the disk exactly as given. A
    // failure ends the program through qFatal, since QVERIFY returns without a value and cannot
    // stand in a function that returns one.
    QString writeFile(const QString& name, const QByteArray& bytes) {
        const QString path = run_->home().path() + QLatin1Char('/') + name;
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }

    // The name must be that of a combo box: the result of the cast is used unchecked.
    QString comboText(const char* name) {
        return qobject_cast<QComboBox*>(form().control(name))->currentText();
    }

    // Drags the files over the control and drops them there, as a file manager would.
    bool drop(QWidget* onto, const QStringList& paths) {
        // The events keep only a pointer to this data, so it has to outlive both of them;
        // sendEvent delivers at once, which makes a local variable enough.
        QMimeData data;
        QList<QUrl> urls;
        for (const QString& path : paths)
            urls.append(QUrl::fromLocalFile(path));
        data.setUrls(urls);
        // The paths travel as plain text too, so a line edit would have something to insert if the
        // window did not take the files first.
        data.setText(paths.join(QLatin1Char('\n')));
        const QPoint at = onto->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(onto, &enter);
        // A control that refuses the drag never gets a drop, so the second event is sent only
        // after the first was accepted.
        if (!enter.isAccepted())
            return false;
        QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(onto, &dropped);
        return dropped.isAccepted();
    }

    // Where the program's drive paths lie, as the windows were handed it.
    const HostLayout& layout() { return run_->windows().services.layout; }

private slots:
    // Qt Test calls init() before and cleanup() after each test function, also after a failed one,
    // so no fields or messages carry over.
    void init() { run_ = std::make_unique<ProgramRun>(); }
    void cleanup() { run_.reset(); }

    void ctrlOOpensInTheGameDirectoryAndTheFieldsShowTheValues() {
        // Five lines for four outcomes: fov and GL_texturemode are set (the capitals of SET do not
        // matter), crosshair 7 is refused, the bind line is skipped, and the exec line is
        // mentioned nowhere in the report.
        const QString config = writeFile(QStringLiteral("config.cfg"),
                                         "set fov 130\r\nbind mouse1 +attack\r\nset crosshair 7\r\n"
                                         "SET GL_texturemode gl_nearest\r\nexec alias.cfg\r\n");
        // Made first because the dialog starts only in a folder that exists; the next test covers
        // a missing one.
        std::filesystem::create_directories(hostPath(layout(), "c:\\quake2"));
        run_->dialogs().openAnswer = {config};
        QTest::keyClick(&form(), Qt::Key_O, Qt::ControlModifier);

        QCOMPARE(run_->dialogs().openRequests.size(), 1);
        const ui::OpenRequest& request = run_->dialogs().openRequests.front();
        QCOMPARE(request.initialFolder,
                 QString::fromStdString(hostPath(layout(), "c:\\quake2").string()));
        QCOMPARE(request.filter, QStringLiteral("cfg|*.cfg|bat|*.bat|All files|*"));
        QCOMPARE(comboText("ComboBox11"), QStringLiteral("130"));
        QCOMPARE(comboText("ComboBox16"), QStringLiteral("gl_nearest"));
        QCOMPARE(comboText("ComboBox10"), QStringLiteral("0")); // 7 failed its check: reset
        QCOMPARE(run_->dialogs().shown.size(), 1);
        // Compared as a whole, so the order of the parts, the singular and plural forms and the
        // line numbers, counted from 1, are all held fast.
        QCOMPARE(
            run_->dialogs().shown.front(),
            QStringLiteral("Read ") + QDir::toNativeSeparators(config) +
                QStringLiteral(" (console settings) into the page \"quake2 console options\".\n"
                               "\nSet: 2 values\n"
                               "  Field of Vision: \"130\"\n"
                               "  Gl_texturemode: \"gl_nearest\"\n"
                               "\nReset: 1 value\n"
                               "  line 3: Set crosshair: \"7\" was refused (You must enter a "
                               "valid value), reset to \"0\"\n"
                               "\nSkipped: 1 line\n"
                               "  line 2: bind mouse1 +attack\n"));
    }

    // A game folder that is not there would be offered as a file name; the dialog starts in the
    // nearest folder above it that exists instead.
    void ctrlOStartsInTheNearestFolderThatExists() {
        // Only c:\games is made. From c:\games\quake2\baseq2 the search has to climb past two
        // missing folders, baseq2 and quake2, before it finds one to start in.
        std::filesystem::create_directories(hostPath(layout(), "c:\\games"));
        auto* edit = qobject_cast<QLineEdit*>(form().control("Edit5"));
        edit->setText(QStringLiteral("c:\\games\\quake2\\baseq2"));
        QTest::keyClick(&form(), Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(run_->dialogs().openRequests.size(), 1);
        QCOMPARE(run_->dialogs().openRequests.front().initialFolder,
                 QString::fromStdString(hostPath(layout(), "c:\\games").string()));
    }

    // The game's own config.cfg: many bind lines and one setting. The report names fields by
    // their captions and files on a drive as the player knows them.
    void aLongReportNamesFieldsByTheirCaptions() {
        QByteArray bytes;
        for (int i = 0; i < 150; ++i)
            bytes += "bind " + QByteArray::number(i) + " +attack\n";
        bytes += "set fov \"110\"\nset cl_maxfps 5\nset crosshair abc\n";
        std::filesystem::create_directories(hostPath(layout(), "c:\\quake2\\baseq2"));
        // Written below the program's drive c: and not through writeFile(), so that the report can
        // name the file by its drive path.
        const std::filesystem::path file = hostPath(layout(), "c:\\quake2\\baseq2\\config.cfg");
        QFile out(QString::fromStdString(file.string()));
        QVERIFY(out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size());
        // Closing flushes the buffered bytes; the import opens the file by itself and would
        // otherwise find it short.
        out.close();
        QVERIFY(drop(&form(), {out.fileName()}));

        QCOMPARE(run_->dialogs().shown.size(), 1);
        const QString report = run_->dialogs().shown.front();
        QVERIFY2(report.startsWith(QStringLiteral("Read c:\\quake2\\baseq2\\config.cfg (")),
                 qPrintable(report));
        // The file has the value in quotes. They are taken off when it is read and the report adds
        // its own, so they do not appear twice.
        QVERIFY(report.contains(QStringLiteral("\nSet: 1 value\n  Field of Vision: \"110\"\n")));
        QVERIFY2(report.contains(QStringLiteral(
                     "\nReset: 1 value\n  line 152: Cl_maxfps: \"5\" was refused (You must "
                     "enter a valid value), reset to \"1000\"\n")),
                 qPrintable(report));
        // Unlike the number 7 in the first test, which is reset, a word such as abc stays in the
        // field and is reported under a heading of its own.
        QVERIFY2(report.contains(QStringLiteral("\nKept as read, not a number: 1 value\n"
                                                "  line 153: Set crosshair: 'abc'")),
                 qPrintable(report));
        QVERIFY(
            report.contains(QStringLiteral("\nSkipped: 150 lines\n  line 1: bind 0 +attack\n")));
        QVERIFY2(!report.contains(QStringLiteral("ComboBox")), qPrintable(report));
    }

    void cancellingTheOpenDialogReadsNothing() {
        QTest::keyClick(&form(), Qt::Key_O, Qt::ControlModifier);
        // Shows that the dialog was really asked for; without this, a dead shortcut would pass the
        // test as well.
        QCOMPARE(run_->dialogs().openRequests.size(), 1);
        QVERIFY(run_->dialogs().shown.isEmpty());
    }

    void droppedFilesAreReadInOrderAndOwnAliasesGoToTheCustomAliasWindow() {
        const QString autoexec =
            writeFile(QStringLiteral("AUTOEXEC.BAT"),
                      "@echo off\r\nSET SST_GRXCLK=62\r\nSET SST_GGAMMA=1.35\r\n");
        // The bind of mwhl and the two flashlight aliases match a block of the program, so they
        // tick its box and fill its key field. The bind of q belongs to no block and goes to the
        // custom alias window.
        const QString alias = writeFile(QStringLiteral("alias.cfg"),
                                        "\r\nbind q +attack\r\n"
                                        "bind mwhl +flashlight\r\n"
                                        "alias \"+flashlight\" \"cl_testlights 1\"\r\n"
                                        "alias \"-flashlight\" \"cl_testlights 0\"\r\n\r\n\r\n");
        // Dropped on a line edit, the files are read, not typed into it as names.
        QWidget* edit = form().control("Edit5");
        QVERIFY(drop(edit, {autoexec, alias}));

        // Still the folder it held before: neither the paths nor their text were inserted.
        QCOMPARE(qobject_cast<QLineEdit*>(edit)->text(), QStringLiteral("c:\\quake2"));
        QCOMPARE(comboText("ComboBox1"), QStringLiteral("62"));
        QCOMPARE(QString::fromStdString(run_->windows().gamma.slot(GammaColour::Green)),
                 QStringLiteral("1.35"));
        QVERIFY(qobject_cast<QCheckBox*>(form().control("CheckBox3"))->isChecked());
        QCOMPARE(qobject_cast<QLineEdit*>(form().control("Edit3"))->text(), QStringLiteral("mwhl"));
        // The blank lines around the file's text are not carried over.
        QCOMPARE(run_->windows().form3().Memo1->toPlainText(), QStringLiteral("bind q +attack"));
        QCOMPARE(run_->windows().form3().typedText(), std::string("bind q +attack"));
        // One message for each file, in the order of the drop; the count is checked before the
        // list is indexed.
        QCOMPARE(run_->dialogs().shown.size(), 2);
        QVERIFY2(run_->dialogs().shown[0].contains(
                     QStringLiteral("(3dfx settings) into the page \"3dfx\".\n\nSet: 2 values\n"
                                    "  Clock setting: \"62\"\n"
                                    "  Set gamma correction, Green: \"1.35\"\n")),
                 qPrintable(run_->dialogs().shown[0]));
        QVERIFY2(run_->dialogs().shown[1].contains(QStringLiteral("Blocks ticked: CL_testlights.")),
                 qPrintable(run_->dialogs().shown[1]));
        QVERIFY2(run_->dialogs().shown[1].contains(QStringLiteral("  key for lights: \"mwhl\"")),
                 qPrintable(run_->dialogs().shown[1]));
        QVERIFY(run_->dialogs().shown[1].contains(QStringLiteral("\"Create your own alias\"")));
    }

    // setwright-cli writes keys of six characters (its typing limits do not apply); read back,
    // they stay whole, while typing into the field is still held to its limit of 5.
    void aKeyLongerThanTheTypingLimitIsReadWhole() {
        const QString alias = writeFile(QStringLiteral("alias.cfg"),
                                        "\r\nbind mouse3 +flashlight\r\n"
                                        "alias \"+flashlight\" \"cl_testlights 1\"\r\n"
                                        "alias \"-flashlight\" \"cl_testlights 0\"\r\n\r\n\r\n");
        QVERIFY(drop(&form(), {alias}));
        auto* edit = qobject_cast<QLineEdit*>(form().control("Edit3"));
        QCOMPARE(edit->text(), QStringLiteral("mouse3"));

        form().PageControl1->setCurrentIndex(3); // "Alias enhancements"
        edit->setFocus(Qt::OtherFocusReason);
        // The six characters already exceed the limit, so the field would take no more typing;
        // selected, they are replaced, and of the seven typed five remain.
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("abcdefg"));
        QCOMPARE(edit->text(), QStringLiteral("abcde"));
    }

    // Dropped text goes into the line edit as the line edit takes it.
    void aDropWithoutFilesIsLeftToTheControl() {
        // Built by hand because drop() always adds file addresses, and here there must be none.
        QMimeData data;
        data.setText(QStringLiteral("hello"));
        auto* edit = qobject_cast<QLineEdit*>(form().control("Edit5"));
        form().PageControl1->setCurrentIndex(pageOf("Edit5"));
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(edit, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent dropped(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(edit, &dropped);
        // Contains, not equals: the dropped word is inserted into the folder name already there.
        QVERIFY2(edit->text().contains(QStringLiteral("hello")), qPrintable(edit->text()));
        QVERIFY(run_->dialogs().shown.isEmpty());
    }

    // A FIFO with no writer would block the window for good, /dev/zero would fill the memory.
    // Windows has neither in its file system.
    void onlyARegularFileIsRead() {
#ifdef _WIN32
        QSKIP("no FIFO or /dev/zero on Windows");
#else
        const QString fifo = run_->home().path() + QStringLiteral("/fifo.cfg");
        QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0666) == 0);
        const QString zero = run_->home().path() + QStringLiteral("/zero.cfg");
        // The link has an ordinary .cfg name, so only a look at what it points to can tell that it
        // is no regular file.
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), zero));
        // The drop itself is accepted although both files are refused, and the first refusal does
        // not keep the second file from being reported.
        QVERIFY(drop(&form(), {fifo, zero}));
        QCOMPARE(comboText("ComboBox1"), QStringLiteral("57"));
        // The list stands in its own parentheses, as the macro would otherwise split it at the
        // comma between its entries.
        QCOMPARE(run_->dialogs().shown,
                 (QStringList{QStringLiteral("error: Cannot import ") + fifo +
                                  QStringLiteral(": not a regular file."),
                              QStringLiteral("error: Cannot import ") + zero +
                                  QStringLiteral(": not a regular file.")}));
#endif
    }

    void aBinaryFileIsRefusedAndSetsNothing() {
        // The length is given because the text would else end at the zero byte: 19 characters with
        // the line end, then three binary bytes, make 22.
        const QString picture = writeFile(QStringLiteral("skin.pcx"),
                                          QByteArray("SET SST_GRXCLK=62\r\n\0\x01\x02", 22));
        QVERIFY(drop(&form(), {picture}));
        // The first line alone would be a valid setting of 62. The field staying at 57 shows that
        // nothing is applied before the whole file is found to be text.
        QCOMPARE(comboText("ComboBox1"), QStringLiteral("57"));
        QCOMPARE(run_->dialogs().shown, QStringList{QStringLiteral("error: Cannot import ") +
                                                    QDir::toNativeSeparators(picture) +
                                                    QStringLiteral(": not a text file.")});
    }
};

// Supplies main() with a QApplication, which widgets need. The moc file is included below it
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(FileImportTest)
#include "file_import_test.moc"
