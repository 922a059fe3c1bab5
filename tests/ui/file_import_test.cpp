// Reading saved files back in the window: Ctrl+O through the open dialog, files dropped onto the
// main window, the message of what was set and skipped, and the fields showing the values.
#include "actions/program_layout.h"
#include "platform/host_paths.h"
#include "tests/ui/test_support.h"
#include "ui/custom_alias_window.h"
#include "ui/dialogs.h"
#include "ui/main_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDropEvent>
#include <QFile>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>
#include <QUrl>
#include <memory>
#include <sys/stat.h>

using namespace setwright;
using namespace setwright::test;

class FileImportTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ProgramRun> run_;

    ui::TForm1& form() { return run_->form(); }

    QString writeFile(const QString& name, const QByteArray& bytes) {
        const QString path = run_->home().path() + QLatin1Char('/') + name;
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }

    QString comboText(const char* name) {
        return qobject_cast<QComboBox*>(form().control(name))->currentText();
    }

    // Drags the files over the control and drops them there, as a file manager would.
    bool drop(QWidget* onto, const QStringList& paths) {
        QMimeData data;
        QList<QUrl> urls;
        for (const QString& path : paths)
            urls.append(QUrl::fromLocalFile(path));
        data.setUrls(urls);
        data.setText(paths.join(QLatin1Char('\n')));
        const QPoint at = onto->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(onto, &enter);
        if (!enter.isAccepted())
            return false;
        QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(onto, &dropped);
        return dropped.isAccepted();
    }

private slots:
    void init() { run_ = std::make_unique<ProgramRun>(); }
    void cleanup() { run_.reset(); }

    void ctrlOOpensInTheGameDirectoryAndTheFieldsShowTheValues() {
        const QString config = writeFile(QStringLiteral("config.cfg"),
                                         "set fov 130\r\nbind mouse1 +attack\r\nset crosshair 7\r\n"
                                         "SET GL_texturemode gl_nearest\r\nexec alias.cfg\r\n");
        run_->dialogs().openAnswer = {config};
        QTest::keyClick(&form(), Qt::Key_O, Qt::ControlModifier);

        QCOMPARE(run_->dialogs().openRequests.size(), 1);
        const ui::OpenRequest& request = run_->dialogs().openRequests.front();
        QCOMPARE(request.initialFolder, QString::fromStdString(hostPath("c:\\quake2").string()));
        QCOMPARE(request.filter, QStringLiteral("cfg|*.cfg|bat|*.bat|All files|*"));
        QCOMPARE(comboText("ComboBox11"), QStringLiteral("130"));
        QCOMPARE(comboText("ComboBox16"), QStringLiteral("gl_nearest"));
        QCOMPARE(comboText("ComboBox10"), QStringLiteral("0")); // 7 failed its check: reset
        QCOMPARE(run_->dialogs().shown.size(), 1);
        const QString message = run_->dialogs().shown.front();
        QVERIFY2(message.startsWith(QStringLiteral("Read ") + config +
                                    QStringLiteral(" (console settings): 2 values set.")),
                 qPrintable(message));
        QVERIFY2(
            message.endsWith(QStringLiteral("\nSkipped:\nline 2: bind mouse1 +attack\n"
                                            "line 3: ComboBox10: You must enter a valid value")),
            qPrintable(message));
    }

    void cancellingTheOpenDialogReadsNothing() {
        QTest::keyClick(&form(), Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(run_->dialogs().openRequests.size(), 1);
        QVERIFY(run_->dialogs().shown.isEmpty());
    }

    void droppedFilesAreReadInOrderAndOwnAliasesGoToTheCustomAliasWindow() {
        const QString autoexec =
            writeFile(QStringLiteral("AUTOEXEC.BAT"),
                      "@echo off\r\nSET SST_GRXCLK=62\r\nSET SST_GGAMMA=1.35\r\n");
        const QString alias = writeFile(QStringLiteral("alias.cfg"),
                                        "\r\nbind q +attack\r\n"
                                        "bind mwhl +flashlight\r\n"
                                        "alias \"+flashlight\" \"cl_testlights 1\"\r\n"
                                        "alias \"-flashlight\" \"cl_testlights 0\"\r\n\r\n\r\n");
        // Dropped on a line edit, the files are read, not typed into it as names.
        QWidget* edit = form().control("Edit5");
        QVERIFY(drop(edit, {autoexec, alias}));

        QCOMPARE(qobject_cast<QLineEdit*>(edit)->text(), QStringLiteral("c:\\quake2"));
        QCOMPARE(comboText("ComboBox1"), QStringLiteral("62"));
        QCOMPARE(QString::fromStdString(run_->windows().gamma.slot(GammaColour::Green)),
                 QStringLiteral("1.35"));
        QVERIFY(qobject_cast<QCheckBox*>(form().control("CheckBox3"))->isChecked());
        QCOMPARE(qobject_cast<QLineEdit*>(form().control("Edit3"))->text(), QStringLiteral("mwhl"));
        QCOMPARE(run_->windows().form3().Memo1->toPlainText(), QStringLiteral("bind q +attack"));
        QCOMPARE(run_->windows().form3().typedText(), std::string("bind q +attack"));
        QCOMPARE(run_->dialogs().shown.size(), 2);
        QVERIFY2(
            run_->dialogs().shown[0].contains(QStringLiteral("(3dfx settings): 2 values set.")),
            qPrintable(run_->dialogs().shown[0]));
        QVERIFY2(run_->dialogs().shown[1].contains(QStringLiteral("Blocks ticked: CheckBox3.")),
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
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("abcdefg"));
        QCOMPARE(edit->text(), QStringLiteral("abcde"));
    }

    // Dropped text goes into the line edit as the line edit takes it.
    void aDropWithoutFilesIsLeftToTheControl() {
        QMimeData data;
        data.setText(QStringLiteral("hello"));
        auto* edit = qobject_cast<QLineEdit*>(form().control("Edit5"));
        form().PageControl1->setCurrentIndex(pageOf("Edit5"));
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(edit, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent dropped(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(edit, &dropped);
        QVERIFY2(edit->text().contains(QStringLiteral("hello")), qPrintable(edit->text()));
        QVERIFY(run_->dialogs().shown.isEmpty());
    }

    // A FIFO with no writer would block the window for good, /dev/zero would fill the memory.
    void onlyARegularFileIsRead() {
        const QString fifo = run_->home().path() + QStringLiteral("/fifo.cfg");
        QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0666) == 0);
        const QString zero = run_->home().path() + QStringLiteral("/zero.cfg");
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), zero));
        QVERIFY(drop(&form(), {fifo, zero}));
        QCOMPARE(comboText("ComboBox1"), QStringLiteral("57"));
        QCOMPARE(run_->dialogs().shown,
                 (QStringList{QStringLiteral("error: Cannot import ") + fifo +
                                  QStringLiteral(": not a regular file."),
                              QStringLiteral("error: Cannot import ") + zero +
                                  QStringLiteral(": not a regular file.")}));
    }

    void aBinaryFileIsRefusedAndSetsNothing() {
        const QString picture = writeFile(QStringLiteral("skin.pcx"),
                                          QByteArray("SET SST_GRXCLK=62\r\n\0\x01\x02", 22));
        QVERIFY(drop(&form(), {picture}));
        QCOMPARE(comboText("ComboBox1"), QStringLiteral("57"));
        QCOMPARE(run_->dialogs().shown,
                 QStringList{QStringLiteral("error: Cannot import ") + picture +
                             QStringLiteral(": not a text file.")});
    }
};

QTEST_MAIN(FileImportTest)
#include "file_import_test.moc"
