// The output window on real widgets: what it shows, its keys, the Clear buttons and the saving of
// each buffer through its save dialog into real files.
#include "actions/app/program_layout.h"
#include "platform/host_paths.h"
#include "tests/ui/scripted_dialogs.h"
#include "ui/output_window.h"
#include "ui/scaling.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

using setwright::OutputBuffers;
using setwright::test::ScriptedDialogs;
using setwright::ui::TForm2;

namespace {

// The eleven lines of one "Make the 3dfx-ini" with every field at its default.
void fillLikeMakeThreeDfx(OutputBuffers& buffers) {
    // Tests rely on both the number and the order of these entries: the count 11 is compared as a
    // literal, and the first and the eleventh entry are checked by position.
    const char* lines[] = {"SET SST_GRXCLK=57",        "SET SST_FASTPCIRD=0",
                           "SET SST_FASTMEM=0",        "SET SST_SWAP_EN_WAIT_ON_VSYNC=1",
                           "SET SST_VIDEO_24BPP=0",    "SET SST_SCREENREFRESH=60",
                           "SET FX_GLIDE_NO_SPLASH=1", "SET FX_GLIDE_SWAPINTERVAL=1",
                           "SET SST_RGAMMA=1.00",      "SET SST_GGAMMA=1.00",
                           "SET SST_BGAMMA=1.00"};
    for (const char* line : lines)
        buffers.appendThreeDfx(line);
}

// A file that cannot be opened gives a marker instead of empty bytes, so the rows that expect a
// 0-byte file fail when no file was written at all. Reading without text mode keeps each CR LF as
// it stands on disk.
QByteArray fileBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<missing>");
    return file.readAll();
}

QStringList listTexts(const QListWidget* list) {
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts.append(list->item(i)->text());
    return texts;
}

using Filler = std::function<void(OutputBuffers&)>;

} // namespace

// Lets a Filler travel in a QVariant, which addColumn and QFETCH need for the "fill" column. The
// macro has to stand at global scope, hence after the unnamed namespace is closed.
Q_DECLARE_METATYPE(Filler)

class OutputWindowTest : public QObject {
    Q_OBJECT

private:
    // Becomes SETWRIGHT_HOME in initTestCase. Where Windows paths are not host paths, a file on
    // drive c: lands below this folder.
    QTemporaryDir home_;
    // Shared by all test functions and not emptied between them, so a file that one test saves is
    // still there for the tests after it.
    QTemporaryDir files_;
    // The form reads this through a callback, so a test can change the game folder while the form
    // lives; init puts the first value back.
    std::string gameFolder_ = "c:\\quake2";
    std::optional<setwright::HostLayout> layout_; // as main makes it, from the test's environment
    // Declared before form_, which is built on a reference to it, so that the dialogs outlive the
    // form when the members are destroyed in reverse order.
    std::unique_ptr<ScriptedDialogs> dialogs_;
    std::unique_ptr<TForm2> form_;

    QString filePath(const QString& name) const { return files_.filePath(name); }

    // Shows the window modally and runs `whileShown` inside its modal loop. Returns true when the
    // window had closed by itself by the end of `whileShown`; otherwise closes it and returns
    // false.
    bool runModal(const std::function<void()>& whileShown) {
        // Stays true unless the timer's lambda finds the window still open after `whileShown`, so
        // a window closed by a button or a key reports true.
        bool closedByItself = true;
        // showModal blocks until the window closes, so the work is queued first and runs once the
        // modal loop handles events. Capturing locals by reference holds because this function
        // does not return before that loop ends.
        QTimer::singleShot(0, form_.get(), [&] {
            QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
            whileShown();
            if (form_->isVisible()) {
                closedByItself = false;
                // Ends the modal loop; without it showModal would not return after a test that
                // leaves the window open.
                form_->close();
            }
        });
        form_->showModal();
        return closedByItself;
    }

    // Worked out at each call from the present gameFolder_, so after a test changes the folder
    // this gives the new place.
    QString expectedInitialFolder() const {
        return QString::fromStdString(setwright::hostPath(*layout_, gameFolder_).string());
    }

private slots:
    void initTestCase() {
        QVERIFY(home_.isValid() && files_.isValid());
        // Runs once, before the first init, because init builds the layout from the environment.
        // Removing WINEPREFIX keeps a value from the caller's own environment out of the tests.
        qputenv("SETWRIGHT_HOME", QFile::encodeName(home_.path()));
        qunsetenv("WINEPREFIX");
    }

    // Runs before each test function and before each data row. The new form brings untouched
    // buffers, its first position and focus, and the save dialogs' first file names, so no test
    // inherits these from another.
    void init() {
        gameFolder_ = "c:\\quake2";
        dialogs_ = std::make_unique<ScriptedDialogs>();
        layout_ = setwright::programHostLayout();
        // The lambda captures `this` and not the text, so the form sees the folder of the moment
        // when it asks.
        form_ = std::make_unique<TForm2>(*dialogs_, *layout_, [this] { return gameFolder_; });
    }

    void cleanup() {
        // The form goes first because it works through the dialogs object it was given by
        // reference.
        form_.reset();
        dialogs_.reset();
    }

    void frameIsAFixedToolWindowAtItsFirstPlace() {
        const setwright::ui::Scale scale = setwright::ui::Scale::forWidget(*form_);
        QCOMPARE(form_->windowTitle(), QStringLiteral("Setwright for Quake2"));
        QVERIFY(form_->windowFlags().testFlag(Qt::Tool));
        QCOMPARE(form_->size(), QSize(scale.px(688), scale.px(443)));
        // Equal minimum and maximum sizes are what keep the player from resizing the window.
        QCOMPARE(form_->minimumSize(), form_->maximumSize());
        // The captions as they show, one letter of each underlined as its Alt shortcut.
        QCOMPARE(form_->BitBtn1->text(), QStringLiteral("&3dfx"));
        QCOMPARE(form_->BitBtn2->text(), QStringLiteral("&config"));
        QCOMPARE(form_->BitBtn3->text(), QStringLiteral("&Alias"));
        QVERIFY(!form_->BitBtn1->icon().isNull());
        QCOMPARE(form_->Button3->text(), QStringLiteral("C&lear"));
        QCOMPARE(form_->ListBox1->geometry(), scale.rect(16, 8, 273, 241));
        QCOMPARE(form_->Memo1->geometry(), scale.rect(16, 280, 645, 128));
        QVERIFY(form_->Memo1->isReadOnly());

        // Positions are measured from the primary screen's corner, which need not be (0, 0) on a
        // desktop with several screens.
        const QPoint origin = QGuiApplication::primaryScreen()->geometry().topLeft();
        QPoint shownAt;
        // The position is taken inside the modal loop, while the window is on screen. This has to
        // be the form's first showing, since a later one keeps the place the window was moved to.
        runModal([&] { shownAt = form_->pos(); });
        QCOMPARE(shownAt, origin + QPoint(scale.px(213), scale.px(215)));

        // Afterwards it stays where the player left it.
        form_->move(origin + QPoint(40, 50));
        runModal([&] { shownAt = form_->pos(); });
        QCOMPARE(shownAt, origin + QPoint(40, 50));
    }

    void showsTheBuffersCurrentContent() {
        fillLikeMakeThreeDfx(form_->buffers());
        form_->buffers().appendThreeDfx("caf\xE9"); // Windows-1252 e acute
        QStringList left;
        QStringList right;
        QString memo;
        int memoLines = 0;
        runModal([&] {
            left = listTexts(form_->ListBox1);
            right = listTexts(form_->ListBox2);
            memo = form_->Memo1->toPlainText();
            memoLines = form_->Memo1->document()->blockCount();
        });
        // Eleven lines from the helper and the one appended after them.
        QCOMPARE(left.size(), 12);
        QCOMPARE(left.front(), QStringLiteral("SET SST_GRXCLK=57"));
        QCOMPARE(left[10], QStringLiteral("SET SST_BGAMMA=1.00"));
        QCOMPARE(left.back(), QStringLiteral("caf\u00E9"));
        QVERIFY(right.isEmpty());
        QCOMPARE(memo, QString());
        // An untouched alias buffer holds "\r\n", yet the text area has one empty line and not
        // two: the closing CR LF ends a line without starting another.
        QCOMPARE(memoLines, 1);

        // Changed while hidden: the next showing shows the new content, old lines first.
        form_->buffers().appendConsole("exec alias.cfg");
        form_->buffers().appendAlias("bind x +attack");
        form_->buffers().appendAlias("two\r\nlines");
        runModal([&] {
            left = listTexts(form_->ListBox1);
            right = listTexts(form_->ListBox2);
            memo = form_->Memo1->toPlainText();
        });
        // Still 12 and not 24: a showing replaces the list's items instead of adding the buffer to
        // them again.
        QCOMPARE(left.size(), 12);
        QCOMPARE(right, QStringList{QStringLiteral("exec alias.cfg")});
        // The buffer now holds "\r\nbind x +attack\r\ntwo\r\nlines\r\n". Each CR LF shows as one
        // line break and the last one is dropped, while the CR LF inside the second piece splits
        // it into two lines.
        QCOMPARE(memo, QStringLiteral("\nbind x +attack\ntwo\nlines"));
    }

    void aliasTextCanBeCopiedButNotChanged() {
        form_->buffers().appendAlias("bind x +attack");
        QString memoAfterTyping;
        QString copied;
        runModal([&] {
            // Setting the focus and sending keys have their full effect only in the active window,
            // so the test waits for that and not just for the window to appear.
            QVERIFY(QTest::qWaitForWindowActive(form_.get()));
            form_->Memo1->setFocus();
            QTest::keyClicks(form_->Memo1, QStringLiteral("junk"));
            QTest::keyClick(form_->Memo1, Qt::Key_Delete);
            QTest::keyClick(form_->Memo1, Qt::Key_Backspace);
            // Taken before the select and copy keys, so a change made by typing, Delete or
            // Backspace would show here.
            memoAfterTyping = form_->Memo1->toPlainText();
            QTest::keyClick(form_->Memo1, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(form_->Memo1, Qt::Key_C, Qt::ControlModifier);
            copied = QGuiApplication::clipboard()->text();
        });
        QCOMPARE(memoAfterTyping, QStringLiteral("\nbind x +attack"));
        QCOMPARE(copied, QStringLiteral("\nbind x +attack"));
        // The buffer keeps its closing CR LF, which neither the shown text nor the copied text
        // has.
        QCOMPARE(form_->buffers().aliasText(), std::string("\r\nbind x +attack\r\n"));
    }

    void clearEmptiesOnlyItsBufferAndStaysOpen_data() {
        // The number counts from 1 and is used as which - 1 to pick the button, so a new row needs
        // an entry in that array too.
        QTest::addColumn<int>("which");
        QTest::newRow("3dfx") << 1;
        QTest::newRow("console") << 2;
        QTest::newRow("alias") << 3;
    }

    void clearEmptiesOnlyItsBufferAndStaysOpen() {
        QFETCH(int, which);
        // This is the form's own buffers object, so the checks after the showing see what the
        // click did to it.
        OutputBuffers& buffers = form_->buffers();
        fillLikeMakeThreeDfx(buffers);
        buffers.appendConsole("set vid_gamma 1");
        buffers.appendAlias("bind x +attack");
        QPushButton* clear[] = {form_->Button1, form_->Button2, form_->Button3};

        // The starting values are ones that a run must replace: if the lambda did not get as far
        // as reading them, the checks below would fail.
        bool visibleAfterClick = false;
        int leftCount = -1;
        int rightCount = -1;
        QString memo;
        const bool closed = runModal([&] {
            QTest::mouseClick(clear[which - 1], Qt::LeftButton);
            visibleAfterClick = form_->isVisible();
            leftCount = form_->ListBox1->count();
            rightCount = form_->ListBox2->count();
            memo = form_->Memo1->toPlainText();
        });
        // False means that runModal had to close the window itself, so the Clear button had left
        // it open.
        QVERIFY(!closed);
        QVERIFY(visibleAfterClick);
        QCOMPARE(buffers.threeDfx().size(), which == 1 ? 0u : 11u);
        QCOMPARE(buffers.console().size(), which == 2 ? 0u : 1u);
        // A cleared alias buffer is truly empty. It does not go back to its first state, which is
        // a single CR LF.
        QCOMPARE(buffers.aliasText(), std::string(which == 3 ? "" : "\r\nbind x +attack\r\n"));
        // The counts were read right after the click, so this shows that the list was refreshed in
        // the same showing and not just at the next one.
        QCOMPARE(leftCount, static_cast<int>(buffers.threeDfx().size()));
        QCOMPARE(rightCount, static_cast<int>(buffers.console().size()));
        QCOMPARE(memo, which == 3 ? QString() : QStringLiteral("\nbind x +attack"));
        QVERIFY(dialogs_->saveRequests.empty());

        if (which == 3) {
            // After the alias buffer was emptied, the next piece is its first line.
            buffers.appendAlias("first");
            // In an untouched buffer the same call would give "\r\nfirst\r\n"; the leading CR LF
            // went with the clearing.
            QCOMPARE(buffers.aliasText(), std::string("first\r\n"));
        }
    }

    void enterRightAfterFirstShowingOpensTheThreeDfxDialog() {
        fillLikeMakeThreeDfx(form_->buffers());
        QWidget* focusedAtStart = nullptr;
        const bool closed = runModal([&] {
            QVERIFY(QTest::qWaitForWindowActive(form_.get()));
            focusedAtStart = QApplication::focusWidget();
            // The key goes to whatever has the focus, here a list and not a button, and still
            // presses "3dfx". No answer was scripted, so the save dialog counts as cancelled, and
            // the window closes all the same.
            QTest::keyClick(focusedAtStart, Qt::Key_Return);
        });
        QCOMPARE(focusedAtStart, form_->ListBox1);
        QVERIFY(closed);
        QCOMPARE(dialogs_->saveRequests.size(), 1u);
        const setwright::ui::SaveRequest& request = dialogs_->saveRequests.front();
        QCOMPARE(request.title, QStringLiteral("Save your 3dfx-options"));
        QCOMPARE(request.fileName, QStringLiteral("autoexec"));
        QCOMPARE(request.defaultSuffix, QStringLiteral("bat"));
        QCOMPARE(request.filter, QStringLiteral("bat|*.bat"));
        QCOMPARE(request.initialFolder, expectedInitialFolder());
        // Drive c: is the program's own below its home; on Windows it is the drive itself.
        const QString driveC = setwright::kWindowsPathsAreHostPaths
                                   ? QStringLiteral("c:")
                                   : home_.path() + QStringLiteral("/dosdevices/c:");
        QCOMPARE(request.initialFolder, driveC + QDir::separator() + QStringLiteral("quake2"));
        // Cancelled: nothing written, the buffer unchanged.
        QCOMPARE(form_->buffers().threeDfx().size(), 11u);
        QVERIFY(dialogs_->errors.isEmpty());
    }

    void escapeDoesNothingAndTheTextAreaKeepsEnter() {
        bool visibleAfterEscape = false;
        bool visibleAfterEnterInMemo = false;
        const bool closed = runModal([&] {
            QVERIFY(QTest::qWaitForWindowActive(form_.get()));
            // Tried from a list and from a save button, as the key reaches the window by way of
            // the focused control.
            QTest::keyClick(form_->ListBox1, Qt::Key_Escape);
            QTest::keyClick(form_->BitBtn2, Qt::Key_Escape);
            visibleAfterEscape = form_->isVisible();
            form_->Memo1->setFocus();
            QTest::keyClick(form_->Memo1, Qt::Key_Return);
            // Qt gives the main Enter key and the one on the keypad different key codes, so both
            // are tried. Either would open a save dialog if the text area let it through.
            QTest::keyClick(form_->Memo1, Qt::Key_Enter, Qt::KeypadModifier);
            visibleAfterEnterInMemo = form_->isVisible();
        });
        QVERIFY(!closed);
        QVERIFY(visibleAfterEscape);
        QVERIFY(visibleAfterEnterInMemo);
        QVERIFY(dialogs_->saveRequests.empty());
        // Still the untouched state, so Enter added no line to the buffer either.
        QCOMPARE(form_->buffers().aliasText(), std::string("\r\n"));
    }

    void enterPressesTheFocusedButtonElseTheFirstSaveButton() {
        form_->buffers().appendConsole("x");
        bool visibleAfterClear = false;
        // Two key presses in one showing: the first clears and leaves the window open, the second
        // saves and closes it. The visibility is therefore read between the two.
        bool closed = runModal([&] {
            QVERIFY(QTest::qWaitForWindowActive(form_.get()));
            form_->Button2->setFocus();
            QTest::keyClick(form_->Button2, Qt::Key_Return);
            visibleAfterClear = form_->isVisible();
            // Back on a list after a "Clear" had the focus, Enter presses "3dfx" again.
            form_->ListBox2->setFocus();
            QTest::keyClick(form_->ListBox2, Qt::Key_Return);
        });
        QVERIFY(visibleAfterClear);
        QVERIFY(form_->buffers().console().empty());
        QVERIFY(closed);
        // One request in all: Enter on the Clear button must not also press the save button.
        QCOMPARE(dialogs_->saveRequests.size(), 1u);
        QCOMPARE(dialogs_->saveRequests.back().title, QStringLiteral("Save your 3dfx-options"));

        // The same form is shown again and the recorded requests add up, so the count goes from 1
        // to 2 and back() is the newest request.
        closed = runModal([&] {
            QVERIFY(QTest::qWaitForWindowActive(form_.get()));
            form_->BitBtn3->setFocus();
            QTest::keyClick(form_->BitBtn3, Qt::Key_Return);
        });
        QVERIFY(closed);
        QCOMPARE(dialogs_->saveRequests.size(), 2u);
        QCOMPARE(dialogs_->saveRequests.back().title, QStringLiteral("Save your alias"));
    }

    void focusReturnsWhereItWasWhenClosed() {
        QWidget* focused = nullptr;
        runModal([&] {
            QVERIFY(QTest::qWaitForWindowActive(form_.get()));
            // Only the first showing sets the focus. The second just reads it, so what it finds
            // was kept by the form across the close.
            form_->ListBox2->setFocus();
        });
        runModal([&] {
            QVERIFY(QTest::qWaitForWindowActive(form_.get()));
            focused = QApplication::focusWidget();
        });
        QCOMPARE(focused, form_->ListBox2);
    }

    void saveWritesTheBufferBytesAndCloses_data() {
        QTest::addColumn<int>("which");
        QTest::addColumn<QByteArray>("expected");
        QTest::addColumn<Filler>("fill");

        // Three items give "SET A=1" CR LF, then CR LF alone, then "SET \xE9=2" CR LF. The byte E9
        // must reach the file as it is, not as two bytes of UTF-8. In the literal, the hex escape
        // ends at '=' because that is no hex digit.
        QTest::newRow("3dfx lines, empty item is a bare CR LF")
            << 1 << QByteArray("SET A=1\r\n\r\nSET \xE9=2\r\n") << Filler([](OutputBuffers& b) {
                   b.appendThreeDfx("SET A=1");
                   b.appendThreeDfx("");
                   b.appendThreeDfx("SET \xE9=2");
               });
        QTest::newRow("empty 3dfx buffer gives 0 bytes")
            << 1 << QByteArray() << Filler([](OutputBuffers&) {});
        QTest::newRow("console lines") << 2 << QByteArray("set gl_mode 3\r\nexec alias.cfg\r\n")
                                       << Filler([](OutputBuffers& b) {
                                              b.appendConsole("set gl_mode 3");
                                              b.appendConsole("exec alias.cfg");
                                          });
        QTest::newRow("untouched alias buffer is one CR LF")
            << 3 << QByteArray("\r\n") << Filler([](OutputBuffers&) {});
        // The leading CR LF is the buffer's first state, and each appended piece adds its own CR
        // LF at the end. The one inside "a\r\nb" is copied unchanged.
        QTest::newRow("alias text byte for byte")
            << 3 << QByteArray("\r\nbind x +attack\r\na\r\nb\r\n") << Filler([](OutputBuffers& b) {
                   b.appendAlias("bind x +attack");
                   b.appendAlias("a\r\nb");
               });
        // Compare with the untouched buffer, which saves two bytes: clearing removes that first CR
        // LF as well.
        QTest::newRow("cleared alias buffer gives 0 bytes")
            << 3 << QByteArray() << Filler([](OutputBuffers& b) { b.clearAlias(); });
    }

    void saveWritesTheBufferBytesAndCloses() {
        QFETCH(int, which);
        QFETCH(QByteArray, expected);
        QFETCH(Filler, fill);
        // The other two buffers hold lines too; only the saved one reaches the file.
        OutputBuffers& buffers = form_->buffers();
        // The tested buffer is left out here so that it holds just what `fill` puts in, which the
        // rows for untouched and empty buffers depend on.
        if (which != 1)
            fillLikeMakeThreeDfx(buffers);
        if (which != 2)
            buffers.appendConsole("set other 1");
        if (which != 3)
            buffers.appendAlias("bind other +other");
        fill(buffers);
        // The row's name is part of the file name, so each row saves to a file of its own.
        const QString path = filePath(QStringLiteral("save-%1.out").arg(QTest::currentDataTag()));
        QFile::remove(path);
        // A longer old file is replaced, not written over.
        {
            // The inner block closes the file before the window writes to the same path.
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            // The longest expected content is 31 bytes, so a save that did not cut the file short
            // would leave at least 169 of these letters behind it.
            old.write(QByteArray(200, 'o'));
        }
        // Queued before the showing, because the dialog is answered inside the modal loop.
        dialogs_->saveAnswers.push_back(path);
        QPushButton* save[] = {form_->BitBtn1, form_->BitBtn2, form_->BitBtn3};
        const bool closed = runModal([&] { QTest::mouseClick(save[which - 1], Qt::LeftButton); });
        QVERIFY(closed);
        QVERIFY(dialogs_->errors.isEmpty());
        QCOMPARE(fileBytes(path), expected);
    }

    void cancelWritesNothingAndCloses() {
        form_->buffers().appendConsole("set a 1");
        const bool closed = runModal([&] { QTest::mouseClick(form_->BitBtn2, Qt::LeftButton); });
        QVERIFY(closed);
        QCOMPARE(dialogs_->saveRequests.size(), 1u);
        QVERIFY(dialogs_->errors.isEmpty());
        // Looks for any name containing "config" in the shared folder. Test functions run in the
        // order they are declared, so this one must stay before the test that saves "my
        // config.cfg" there.
        QCOMPARE(QDir(files_.path()).entryList(QDir::Files).filter(QStringLiteral("config")),
                 QStringList());
        QCOMPARE(form_->buffers().console().size(), 1u);
        // The name offered next time is still the first one, since a cancelled dialog chose
        // nothing.
        QCOMPARE(form_->SaveDialog2.fileName, QStringLiteral("config"));
    }

    void secondOpeningOffersTheChosenFullPathAndTheCurrentFolder() {
        form_->buffers().appendConsole("set a 1");
        const QString chosen = filePath(QStringLiteral("my config.cfg"));
        // One answer for three dialogs: the first save goes through, the second and third are
        // cancelled.
        dialogs_->saveAnswers.push_back(chosen);
        runModal([&] { QTest::mouseClick(form_->BitBtn2, Qt::LeftButton); });
        gameFolder_ = "d:\\games\\q2";
        runModal([&] { QTest::mouseClick(form_->BitBtn2, Qt::LeftButton); });
        runModal([&] { QTest::mouseClick(form_->BitBtn3, Qt::LeftButton); });

        QCOMPARE(dialogs_->saveRequests.size(), 3u);
        QCOMPARE(dialogs_->saveRequests[0].title, QStringLiteral("save your config.cfg"));
        QCOMPARE(dialogs_->saveRequests[0].fileName, QStringLiteral("config"));
        QCOMPARE(dialogs_->saveRequests[0].defaultSuffix, QStringLiteral("cfg"));
        QCOMPARE(dialogs_->saveRequests[0].filter, QStringLiteral("cfg|*.cfg"));
        QCOMPARE(dialogs_->saveRequests[1].fileName, chosen);
        QCOMPARE(dialogs_->saveRequests[1].initialFolder, expectedInitialFolder());
        // The game folder is asked for at each opening. A folder fixed when the form was built
        // would give the same value twice.
        QVERIFY(dialogs_->saveRequests[1].initialFolder != dialogs_->saveRequests[0].initialFolder);
        // Each dialog remembers its own file.
        QCOMPARE(dialogs_->saveRequests[2].fileName, QStringLiteral("alias"));
        // The cancelled second dialog offered this same path, and the file still holds what the
        // first save wrote.
        QCOMPARE(fileBytes(chosen), QByteArray("set a 1\r\n"));
    }

    void saveErrorIsShownAndTheWindowStillCloses() {
        form_->buffers().appendThreeDfx("SET A=1");
        // The parent folder does not exist, so creating the file fails on any host.
        const QString path = filePath(QStringLiteral("no such folder/autoexec.bat"));
        dialogs_->saveAnswers.push_back(path);
        const bool closed = runModal([&] { QTest::mouseClick(form_->BitBtn1, Qt::LeftButton); });
        QVERIFY(closed);
        // Named with the host's own separators, as the file dialog of Windows would show it.
        QCOMPARE(dialogs_->errors, QStringList{QStringLiteral("Cannot create file ") +
                                               QDir::toNativeSeparators(path) + QLatin1Char('.')});
        QVERIFY(!QFile::exists(path));
        // The dialog still remembers the path the player chose.
        QCOMPARE(form_->SaveDialog1.fileName, path);
    }

    // A file on drive c: is named as the player knows it, in the merge question and in an
    // error; the host's own path comes only as a detail line of the error.
    void aFileOnADriveIsNamedAsThePlayerKnowsIt() {
        form_->buffers().appendThreeDfx("SET SST_GRXCLK=57");
        const QString missing = QString::fromStdString(
            setwright::hostPath(*layout_, "c:\\no such folder\\autoexec.bat").string());
        const QString players = QString::fromStdString(
            setwright::hostPath(*layout_, "c:\\quake2\\autoexec.bat").string());
        // Makes the game folder on drive c: so that the second save finds a real file. The folder
        // of `missing` is not made, so the first save fails.
        QVERIFY(QDir().mkpath(QFileInfo(players).path()));
        QFile own(players);
        QVERIFY(own.open(QIODevice::WriteOnly));
        // The file already has an SST_GRXCLK line, with 50 where the buffer has 57, and a PATH
        // line that the buffer does not have.
        own.write("PATH C:\\DOS\r\nSET SST_GRXCLK=50\r\n");
        own.close();
        // Answers are used up in order: the first click gets the missing folder and ends in the
        // error, the second gets the existing file and ends in the merge question, which is
        // cancelled.
        dialogs_->saveAnswers = QStringList{missing, players};
        dialogs_->mergeAnswers = {setwright::ui::SaveChoice::Cancel};

        runModal([&] { QTest::mouseClick(form_->BitBtn1, Qt::LeftButton); });
        runModal([&] { QTest::mouseClick(form_->BitBtn1, Qt::LeftButton); });

        // On Windows the host's path is the player's own: no detail line repeats it, and the
        // message ends as every message does.
        const QString ending =
            setwright::kWindowsPathsAreHostPaths
                ? QStringLiteral(".")
                : QStringLiteral("\n(on this computer: ") + missing + QLatin1Char(')');
        QCOMPARE(dialogs_->errors,
                 QStringList{QStringLiteral("Cannot create file c:\\no such folder\\autoexec.bat") +
                             ending});
        QCOMPARE(dialogs_->mergeQuestions, QStringList{QStringLiteral("c:\\quake2\\autoexec.bat")});
        // Cancelling the merge question leaves the file byte for byte as it was.
        QCOMPARE(fileBytes(players), QByteArray("PATH C:\\DOS\r\nSET SST_GRXCLK=50\r\n"));
    }

    void aPathWindows1252CannotSpellIsRefusedNotMisspelt() {
        form_->buffers().appendThreeDfx("SET A=1");
        const QString path = filePath(QStringLiteral("\u0416.bat")); // Cyrillic Zhe
        dialogs_->saveAnswers.push_back(path);
        const bool closed = runModal([&] { QTest::mouseClick(form_->BitBtn1, Qt::LeftButton); });
        QVERIFY(closed);
        QCOMPARE(dialogs_->errors.size(), 1);
        QVERIFY(dialogs_->errors.front().startsWith(QStringLiteral("Cannot create file ")));
        // The filter looks at the ending alone, so a file saved under a substitute name such as
        // "_.bat" would be caught as well.
        QCOMPARE(QDir(files_.path()).entryList(QDir::Files).filter(QStringLiteral(".bat")),
                 QStringList());
    }
};

// The class has Q_OBJECT in a .cpp file, so the moc output is included here, after the class is
// defined.
QTEST_MAIN(OutputWindowTest)
#include "output_window_test.moc"
