// The real dialogs, driven as a player would: the test waits for each dialog to come up and
// answers it with keys and clicks.
#include "ui/qt_dialogs.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

using setwright::ui::QtDialogs;
using setwright::ui::SaveRequest;
using setwright::ui::toQtNameFilters;

namespace {

// Answers the modal dialogs a test brings up: when(answer) waits (inside whatever modal loop runs)
// for a modal dialog of type W and hands it to answer. When none comes within a few seconds, the
// modal dialog that is up is closed so that the test fails instead of hanging, and missed is set.
// Waits still pending end with the answerer.
class ModalAnswerer : public QObject {
public:
    // Tests check this before the values an answer captured, because those still hold their
    // starting values when the answer never ran.
    bool missed = false;

    // Returns at once, so it has to be called before the call that blocks in a dialog. The match
    // is by qobject_cast and takes subclasses too: when<QDialog> answers a message box or a file
    // dialog just as well. Each call answers one dialog.
    template <class W> void when(std::function<void(W*)> answer) {
        // Owned by the answerer, so a wait that is still pending dies with it and cannot fire
        // later into the ended locals of a test.
        auto* timer = new QTimer(this);
        // Shared with the lambda because the clock has to outlive this call. It runs from the
        // registration of the wait, not from the moment a dialog appears.
        auto clock = std::make_shared<QElapsedTimer>();
        clock->start();
        connect(timer, &QTimer::timeout, this, [this, timer, clock, answer = std::move(answer)] {
            // The cast gives null both when nothing modal is up and when the modal widget is of
            // another type; either way the timer goes on polling.
            if (auto* dialog = qobject_cast<W*>(QApplication::activeModalWidget());
                dialog && dialog->isVisible()) {
                // Stopped before answer runs, since answer may itself enter a further modal loop
                // or bring up the next dialog, and this wait must not answer a second one.
                // deleteLater is used because the timer is still emitting the signal that runs
                // this lambda.
                timer->stop();
                timer->deleteLater();
                answer(dialog);
            } else if (clock->elapsed() > 10000) {
                timer->stop();
                timer->deleteLater();
                missed = true;
                // Rejecting ends the dialog's modal loop, so the blocked call returns and the test
                // reaches its check of missed. A modal widget that is no QDialog is left alone.
                if (auto* up = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                    up->reject();
            }
        });
        timer->start(20);
    }
};

// Finds the field by the object name it has inside Qt's own widget file dialog. The result is null
// when the dialog has no such child, as with a native one.
QLineEdit* fileNameEdit(QFileDialog* dialog) {
    return dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
}

// Replaces whatever name the dialog offered. If Enter makes the dialog ask a question, the key
// click returns only after that question is closed, so the wait that answers it must be registered
// beforehand. A failed check here leaves only this helper.
void typeNameAndPressEnter(QFileDialog* dialog, const QString& name) {
    QLineEdit* edit = fileNameEdit(dialog);
    QVERIFY(edit);
    edit->setFocus();
    edit->setText(name);
    QTest::keyClick(edit, Qt::Key_Return);
}

} // namespace

// Qt Test runs the slots in the order they are declared, and they share one folder.
// saveDialogAppendsTheDefaultSuffix therefore has to stay ahead of
// replacingAnExistingFileIsAskedFirst, which leaves an autoexec.bat behind: with that file
// present, the first test would meet a question it has no answer for.
class QtDialogsTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir folder_;
    QtDialogs dialogs_;

    // The values go in by position: title, default suffix, offered name, filter and starting
    // folder.
    SaveRequest batRequest(const QString& fileName = QStringLiteral("autoexec")) const {
        return SaveRequest{QStringLiteral("Save your 3dfx-options"), QStringLiteral("bat"),
                           fileName, QStringLiteral("bat|*.bat"), folder_.path()};
    }

private slots:
    // Runs once before the other tests; when it fails, Qt Test does not run them.
    void initTestCase() { QVERIFY(folder_.isValid()); }

    void filtersBecomeQtNameFilters_data() {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("one entry")
            << QStringLiteral("bat|*.bat") << QStringList{QStringLiteral("bat (*.bat)")};
        // Labels and patterns alternate between the bars, so four parts make two filters.
        QTest::newRow("two entries")
            << QStringLiteral("cfg|*.cfg|all|*.*")
            << QStringList{QStringLiteral("cfg (*.cfg)"), QStringLiteral("all (*.*)")};
        // Semicolons separate the patterns of one label; Qt wants blanks there instead.
        QTest::newRow("several patterns") << QStringLiteral("text|*.cfg;*.txt")
                                          << QStringList{QStringLiteral("text (*.cfg *.txt)")};
        // A label with no pattern after it makes no filter at all, rather than one with empty
        // brackets.
        QTest::newRow("label without pattern") << QStringLiteral("bat") << QStringList();
        QTest::newRow("none") << QString() << QStringList();
    }

    void filtersBecomeQtNameFilters() {
        QFETCH(QString, filter);
        QFETCH(QStringList, expected);
        QCOMPARE(toQtNameFilters(filter), expected);
    }

    void saveDialogAppendsTheDefaultSuffix() {
        ModalAnswerer answers;
        QString title;
        QString offeredName;
        QString offeredFolder;
        QStringList filters;
        // Runs inside askSaveFileName, while the dialog exists. What the test wants to compare is
        // copied out here, because the dialog need not outlive that call.
        answers.when<QFileDialog>([&](QFileDialog* dialog) {
            title = dialog->windowTitle();
            offeredName = fileNameEdit(dialog)->text();
            offeredFolder = dialog->directory().absolutePath();
            filters = dialog->nameFilters();
            typeNameAndPressEnter(dialog, QStringLiteral("autoexec"));
        });
        const std::optional<QString> chosen = dialogs_.askSaveFileName(nullptr, batRequest());
        QVERIFY(!answers.missed);
        QCOMPARE(title, QStringLiteral("Save your 3dfx-options"));
        QCOMPARE(offeredName, QStringLiteral("autoexec"));
        // Compared as QDir and not as text, so that another spelling of the same folder still
        // matches.
        QCOMPARE(QDir(offeredFolder), QDir(folder_.path()));
        QCOMPARE(filters, QStringList{QStringLiteral("bat (*.bat)")});
        QVERIFY(chosen.has_value());
        // The name was typed without an extension; the .bat comes from the request's default
        // suffix.
        QCOMPARE(QDir::cleanPath(*chosen), QDir(folder_.path()).filePath("autoexec.bat"));
    }

    // The default suffix is only for names that have none: go.txt stays go.txt and does not become
    // go.txt.bat, although the filter offers *.bat alone.
    void typedExtensionIsKept() {
        ModalAnswerer answers;
        answers.when<QFileDialog>(
            [&](QFileDialog* dialog) { typeNameAndPressEnter(dialog, QStringLiteral("go.txt")); });
        const std::optional<QString> chosen = dialogs_.askSaveFileName(nullptr, batRequest());
        QVERIFY(!answers.missed);
        QVERIFY(chosen.has_value());
        QCOMPARE(QDir::cleanPath(*chosen), QDir(folder_.path()).filePath("go.txt"));
    }

    void replacingAnExistingFileIsAskedFirst() {
        const QString existing = QDir(folder_.path()).filePath("autoexec.bat");
        {
            // The file only has to exist. The inner block closes it before the dialog comes up.
            QFile file(existing);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        // "No" keeps the dialog open; then "Yes" lets it return the name.
        ModalAnswerer answers;
        QString question;
        int questionsAsked = 0;
        answers.when<QFileDialog>([&](QFileDialog* dialog) {
            // Registered before Enter is pressed, because that key click blocks inside the
            // question. The dialog pointer is captured by value: it is a parameter of the outer
            // lambda, and the queued step below may run after that lambda has returned.
            answers.when<QMessageBox>([&, dialog](QMessageBox* box) {
                ++questionsAsked;
                question = box->text();
                box->button(QMessageBox::No)->click();
                // The second round is queued instead of run here, so that the handling of the No
                // click can finish first. With the dialog as context, the step is dropped if the
                // dialog is gone by then.
                QTimer::singleShot(0, dialog, [&, dialog] {
                    answers.when<QMessageBox>([&](QMessageBox* again) {
                        ++questionsAsked;
                        again->button(QMessageBox::Yes)->click();
                    });
                    typeNameAndPressEnter(dialog, QStringLiteral("autoexec"));
                });
            });
            typeNameAndPressEnter(dialog, QStringLiteral("autoexec"));
        });
        const std::optional<QString> chosen = dialogs_.askSaveFileName(nullptr, batRequest());
        QVERIFY(!answers.missed);
        // One question for each Enter: the first answered No, the second Yes. A count of 1 would
        // mean that the refusal was not followed by a new question.
        QCOMPARE(questionsAsked, 2);
        QVERIFY2(question.contains(QStringLiteral("autoexec.bat")), qPrintable(question));
        QVERIFY(chosen.has_value());
        QCOMPARE(QDir::cleanPath(*chosen), existing);
    }

    void rememberedFullPathOpensItsFolderAndName() {
        // The folder has to exist for the dialog to be able to open in it.
        QDir(folder_.path()).mkdir(QStringLiteral("sub"));
        const QString remembered = QDir(folder_.path()).filePath("sub/alias.cfg");
        ModalAnswerer answers;
        QString offeredName;
        QString offeredFolder;
        answers.when<QFileDialog>([&](QFileDialog* dialog) {
            offeredName = fileNameEdit(dialog)->text();
            offeredFolder = dialog->directory().absolutePath();
            // Accepts the offered name untouched, so the returned path shows that folder and name
            // were both taken from the remembered path.
            QTest::keyClick(fileNameEdit(dialog), Qt::Key_Return);
        });
        // The file name is a full path here and wins over the starting folder given last: the
        // dialog opens in sub, not in its parent.
        SaveRequest request{QStringLiteral("Save your alias"), QStringLiteral("cfg"), remembered,
                            QStringLiteral("cfg|*.cfg"), folder_.path()};
        const std::optional<QString> chosen = dialogs_.askSaveFileName(nullptr, request);
        QVERIFY(!answers.missed);
        QCOMPARE(offeredName, QStringLiteral("alias.cfg"));
        QCOMPARE(QDir(offeredFolder), QDir(QDir(folder_.path()).filePath("sub")));
        QVERIFY(chosen.has_value());
        QCOMPARE(QDir::cleanPath(*chosen), remembered);
    }

    void cancellingTheSaveDialogGivesNothing() {
        ModalAnswerer answers;
        answers.when<QFileDialog>(
            [&](QFileDialog* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
        const std::optional<QString> chosen = dialogs_.askSaveFileName(nullptr, batRequest());
        QVERIFY(!answers.missed);
        QVERIFY(!chosen.has_value());
    }

    void messageBoxesCarryTheTitleTheirIconAndOneOk_data() {
        QTest::addColumn<bool>("error");
        QTest::addColumn<int>("icon");
        // The icons travel as int, the type the answer stores them in.
        QTest::newRow("plain") << false << int(QMessageBox::NoIcon);
        QTest::newRow("error") << true << int(QMessageBox::Critical);
    }

    void messageBoxesCarryTheTitleTheirIconAndOneOk() {
        QFETCH(bool, error);
        QFETCH(int, icon);
        // The tags are there on purpose: under automatic format detection Qt could take them for
        // rich text and show a bold x. The message must appear literally, hence the check for
        // PlainText below.
        const QString text = QStringLiteral("Cannot create file c:\\<b>x</b>.bat.");
        ModalAnswerer answers;
        QString title;
        QString shown;
        // No icon or button count is -1, whereas 0 is the value of NoIcon and would match the
        // plain row even if nothing had been read.
        int shownIcon = -1;
        int buttons = -1;
        Qt::TextFormat format = Qt::AutoText;
        answers.when<QMessageBox>([&](QMessageBox* box) {
            title = box->windowTitle();
            shown = box->text();
            shownIcon = box->icon();
            buttons = static_cast<int>(box->buttons().size());
            format = box->textFormat();
            box->button(QMessageBox::Ok)->click();
        });
        if (error)
            dialogs_.showError(nullptr, text);
        else
            dialogs_.showPlainMessage(nullptr, text);
        QVERIFY(!answers.missed);
        QCOMPARE(title, QStringLiteral("Setwright for Quake II"));
        QCOMPARE(shown, text);
        QCOMPARE(shownIcon, icon);
        QCOMPARE(buttons, 1);
        QCOMPARE(format, Qt::PlainText);
    }

    // A short message leaves the caption room in the title bar (beside the window manager's icon
    // and buttons), as the input box does.
    void aShortMessageLeavesTheCaptionRoom() {
        ModalAnswerer answers;
        int boxWidth = 0;
        int captionWidth = 0;
        answers.when<QMessageBox>([&](QMessageBox* box) {
            boxWidth = box->width();
            // Measured in the box's own font, as the title bar is drawn by the window manager.
            captionWidth = box->fontMetrics().horizontalAdvance(box->windowTitle());
            box->button(QMessageBox::Ok)->click();
        });
        dialogs_.showPlainMessage(nullptr, QStringLiteral("Done"));
        QVERIFY(!answers.missed);
        // A caption 160 pixels wide, for example, needs a box of at least 280.
        QVERIFY2(boxWidth >= captionWidth + 120,
                 qPrintable(QStringLiteral("%1 for %2").arg(boxWidth).arg(captionWidth)));
    }

    // A read-back report of a long file (the game's own config.cfg has about 150 bind lines): the
    // window fits the screen, its Close button is on it, and the text scrolls.
    void aLongReportScrollsInsideAWindowThatFitsTheScreen() {
        QString text = QStringLiteral("Read c:\\quake2\\baseq2\\config.cfg (console settings).\n");
        for (int i = 1; i <= 150; ++i)
            text += QStringLiteral("  line %1: bind %1 +attack\n").arg(i);
        ModalAnswerer answers;
        QRect frame;
        QRect screen;
        QRect closeButton;
        QString title;
        QString shown;
        bool readOnly = false;
        int scrollRange = 0;
        answers.when<QDialog>([&](QDialog* dialog) {
            title = dialog->windowTitle();
            // Includes the window's frame and title bar, which have to fit the screen as well;
            // availableGeometry in turn leaves out the space taken by panels.
            frame = dialog->frameGeometry();
            screen = dialog->screen()->availableGeometry();
            auto* view = dialog->findChild<QPlainTextEdit*>();
            QVERIFY(view != nullptr);
            shown = view->toPlainText();
            readOnly = view->isReadOnly();
            // The maximum stays 0 while the whole text fits, so a value above 0 means there is
            // something to scroll.
            scrollRange = view->verticalScrollBar()->maximum();
            auto* buttons = dialog->findChild<QDialogButtonBox*>();
            QVERIFY(buttons != nullptr);
            QPushButton* close = buttons->button(QDialogButtonBox::Close);
            QVERIFY(close != nullptr);
            // The button's own position is relative to its parent; it is mapped to global
            // coordinates to be comparable with the screen.
            closeButton = QRect(close->mapToGlobal(QPoint(0, 0)), close->size());
            close->click();
        });
        dialogs_.showReport(nullptr, text);
        QVERIFY(!answers.missed);
        QCOMPARE(title, QStringLiteral("Setwright for Quake II"));
        // The text ends in a line break, so blanks at either end are left out of the comparison.
        QCOMPARE(shown.trimmed(), text.trimmed());
        QVERIFY(readOnly);
        QVERIFY2(screen.contains(frame), qPrintable(QStringLiteral("%1x%2 on %3x%4")
                                                        .arg(frame.width())
                                                        .arg(frame.height())
                                                        .arg(screen.width())
                                                        .arg(screen.height())));
        QVERIFY(screen.contains(closeButton));
        QVERIFY(scrollRange > 0);
    }

    // A line wider than the report's window wraps at its edge instead of scrolling sideways.
    void aReportsLongLinesWrap() {
        const QString line =
            QStringLiteral("  line 3: Field of Vision: \"400\" was refused (You must "
                           "enter a valid value), reset to \"90\"");
        ModalAnswerer answers;
        QPlainTextEdit::LineWrapMode wrap = QPlainTextEdit::NoWrap;
        int sideways = -1;
        answers.when<QDialog>([&](QDialog* dialog) {
            auto* view = dialog->findChild<QPlainTextEdit*>();
            QVERIFY(view != nullptr);
            wrap = view->lineWrapMode();
            sideways = view->horizontalScrollBar()->maximum();
            dialog->reject();
        });
        // Four copies without a line break between them make one long line.
        dialogs_.showReport(nullptr, QString(line).repeated(4));
        QVERIFY(!answers.missed);
        QCOMPARE(wrap, QPlainTextEdit::WidgetWidth);
        QCOMPARE(sideways, 0);
    }

    void inputBoxGivesTheTypedTextOrItsDefault_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("closeKey");
        QTest::addColumn<QString>("expected");
        QTest::newRow("accepted default")
            << QString() << int(Qt::Key_Return) << QStringLiteral("c:\\games\\Tobrix\\");
        // Works only because the default is selected when the box opens: the first key replaces
        // it, where otherwise the typed text would be added to it.
        QTest::newRow("typed over the selection")
            << QStringLiteral("d:\\tobrix\\") << int(Qt::Key_Return)
            << QStringLiteral("d:\\tobrix\\");
        // Escape discards what was typed, so the caller cannot tell a cancelled box from an
        // accepted default.
        QTest::newRow("escape gives the default") << QStringLiteral("d:\\x") << int(Qt::Key_Escape)
                                                  << QStringLiteral("c:\\games\\Tobrix\\");
        // The limit passed to askText is 20, and the twentieth letter is t, so u to z are dropped.
        QTest::newRow("cut at the longest length")
            << QStringLiteral("abcdefghijklmnopqrstuvwxyz") << int(Qt::Key_Return)
            << QStringLiteral("abcdefghijklmnopqrst");
    }

    void inputBoxGivesTheTypedTextOrItsDefault() {
        QFETCH(QString, typed);
        QFETCH(int, closeKey);
        QFETCH(QString, expected);
        ModalAnswerer answers;
        QString caption;
        QString prompt;
        bool allSelected = false;
        answers.when<QDialog>([&](QDialog* dialog) {
            caption = dialog->windowTitle();
            prompt = dialog->findChild<QLabel*>()->text();
            QLineEdit* edit = dialog->findChild<QLineEdit*>();
            // Read before any key is sent, since typing replaces the selection.
            allSelected = edit->selectedText() == edit->text();
            // Sent as single key presses, so the selection and the length limit act as they do for
            // a player.
            QTest::keyClicks(edit, typed);
            QTest::keyClick(edit, Qt::Key(closeKey));
        });
        const QString answer = dialogs_.askText(nullptr, QStringLiteral("Setwright for Quake II"),
                                                QStringLiteral("Where is Setwright installed?"),
                                                QStringLiteral("c:\\games\\Tobrix\\"), 20);
        QVERIFY(!answers.missed);
        QCOMPARE(caption, QStringLiteral("Setwright for Quake II"));
        QCOMPARE(prompt, QStringLiteral("Where is Setwright installed?"));
        QVERIFY(allSelected);
        QCOMPARE(answer, expected);
    }

    // The first-start question shows a folder path of 80 characters whole, and leaves its
    // caption room in the title bar (beside the window manager's icon and buttons).
    void inputBoxShowsALongPathWhole_data() {
        QTest::addColumn<QString>("path");
        QTest::newRow("small letters")
            << QStringLiteral("c:\\program files\\games\\id software\\quake "
                              "ii\\setwright\\install\\data\\tools\\xxxxxx\\");
        QTest::newRow("capitals and blanks")
            << QStringLiteral("C:\\Program Files\\Games\\Id Software\\Quake II\\Setwright "
                              "Tools\\Install Data\\Abcccc\\");
    }
    void inputBoxShowsALongPathWhole() {
        QFETCH(QString, path);
        // Keeps the rows honest: an edited path of another length fails here instead of quietly
        // testing something else.
        QCOMPARE(path.size(), 80);
        ModalAnswerer answers;
        int atStart = 0;
        int atEnd = 0;
        int textWidth = 0;
        int dialogWidth = 0;
        int captionWidth = 0;
        answers.when<QDialog>([&](QDialog* dialog) {
            QLineEdit* edit = dialog->findChild<QLineEdit*>();
            // The 255 passed to askText leaves room for all 80 characters. The box was opened with
            // a much shorter default, so its width cannot come from that text.
            edit->setText(path);
            // The edit scrolls its text as it paints; it is painted after each cursor move.
            edit->setCursorPosition(0);
            edit->repaint();
            atStart = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().left();
            edit->setCursorPosition(static_cast<int>(path.size()));
            edit->repaint();
            atEnd = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().left();
            textWidth = edit->fontMetrics().horizontalAdvance(path);
            dialogWidth = dialog->width();
            captionWidth = dialog->fontMetrics().horizontalAdvance(dialog->windowTitle());
            dialog->reject();
        });
        dialogs_.askText(nullptr, QStringLiteral("Install location"),
                         QStringLiteral("(notice the \\ at the end!!)"),
                         QStringLiteral("c:\\games\\Tobrix\\"), 255);
        QVERIFY(!answers.missed);
        // Not scrolled: from the first character to the end the cursor moves the whole text on.
        QVERIFY2(qAbs(atEnd - atStart - textWidth) <= 1,
                 qPrintable(QStringLiteral("moved %1 for %2").arg(atEnd - atStart).arg(textWidth)));
        QVERIFY(dialogWidth >= captionWidth + 120);
    }
};

// Supplies a main with a QApplication, which widgets need. The moc output is included after it
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(QtDialogsTest)
#include "qt_dialogs_test.moc"
