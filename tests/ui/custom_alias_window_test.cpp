// The custom-alias window on real widgets: which typed texts "Ok" adds to the alias buffer, how
// it hides and keeps its text, and how it is shown.
#include "generators/output_buffers.h"
#include "ui/custom_alias_window.h"
#include "ui/scaling.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextDocument>
#include <memory>

using setwright::OutputBuffers;
using setwright::ui::TForm3;

// Runs the custom-alias window against an output buffer and checks what reaches the buffer when
// "Ok" is pressed by mouse, Enter or Escape. Each test gets a new window and a buffer emptied
// beforehand; the window holds on to that buffer, so the buffer has to outlive it. The usual path
// is to show the window, put text into Memo1, press Button1 and compare aliasText. Other tests
// close, hide or show the window again to check that its text and place survive.
class CustomAliasWindowTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<OutputBuffers> buffers_;
    // Declared after buffers_ so that it is destroyed first, the same order cleanup follows: the
    // window is built on a reference to the buffers.
    std::unique_ptr<TForm3> form_;

private slots:
    void init() {
        buffers_ = std::make_unique<OutputBuffers>();
        buffers_->clearAlias(); // so that the buffer shows exactly what was added
        form_ = std::make_unique<TForm3>(*buffers_);
    }

    void cleanup() {
        form_.reset();
        buffers_.reset();
    }

    // The text area stands out from the black panel by a sunken edge: grey at its left and top,
    // white at its right and bottom, the silver inside.
    void theTextAreaHasASunkenEdge() {
        form_->showCustomAlias();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
        const QImage picture = form_->Memo1->grab().toImage();
        // The middle of each side is sampled because grey and white edges meet in the corners.
        const int middleX = picture.width() / 2;
        const int middleY = picture.height() / 2;
        QCOMPARE(picture.pixelColor(0, middleY), QColor(128, 128, 128));
        QCOMPARE(picture.pixelColor(middleX, 0), QColor(128, 128, 128));
        QCOMPARE(picture.pixelColor(picture.width() - 1, middleY), QColor(Qt::white));
        QCOMPARE(picture.pixelColor(middleX, picture.height() - 1), QColor(Qt::white));
        QCOMPARE(picture.pixelColor(middleX, middleY), QColor(192, 192, 192));
    }

    void frameAndPlaceOnFirstShowing() {
        const setwright::ui::Scale scale = setwright::ui::Scale::forWidget(*form_);
        QCOMPARE(form_->windowTitle(), QStringLiteral("Setwright for Quake II"));
        QVERIFY(form_->windowFlags().testFlag(Qt::Tool));
        QCOMPARE(form_->size(), QSize(scale.px(660), scale.px(430)));
        // Equal smallest and largest sizes mean the player cannot resize the window.
        QCOMPARE(form_->minimumSize(), form_->maximumSize());
        QCOMPARE(form_->Memo1->geometry(), scale.rect(34, 130, 592, 248));
        QCOMPARE(form_->Button1->text(), QStringLiteral("&Ok")); // "Ok", Alt+O
        QCOMPARE(form_->Image1->geometry(), scale.rect(1, 1, 658, 428));
        // Building the window does not show it; showCustomAlias does.
        QVERIFY(!form_->isVisible());

        form_->showCustomAlias();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
        // The backdrop without the emblem (read when the window first shows), stretched over
        // the panel inside its edge.
        QVERIFY(!form_->Image1->pixmap().isNull());
        // The pixmap keeps the picture's own size, while the label stretches it as it draws.
        QCOMPARE(form_->Image1->pixmap().size(), QSize(640, 611));
        QVERIFY(form_->Image1->hasScaledContents());
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        const QPoint centre = form_->frameGeometry().center();
        // One pixel of slack allows for the rounding when a width or height is halved.
        QVERIFY(qAbs(centre.x() - screen.center().x()) <= 1);
        QVERIFY(qAbs(centre.y() - screen.center().y()) <= 1);
        QCOMPARE(QApplication::focusWidget(), form_->Memo1);
    }

    // The rows put texts on both sides of "0". A blank, a tab, a line break, plus, minus, full
    // stop and slash have codes below that of the digit, so texts starting with them add nothing.
    // "00" and "0 " begin with the same character but are longer, so they sort after it and are
    // added, while "0" alone is equal and is not.
    void okAppendsOnlyTextsThatSortAfterZero_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("alias");

        QTest::newRow("bind command")
            << QStringLiteral("bind x +attack") << QByteArray("bind x +attack\r\n");
        QTest::newRow("empty") << QString() << QByteArray();
        QTest::newRow("zero alone") << QStringLiteral("0") << QByteArray();
        QTest::newRow("leading blank") << QStringLiteral(" x") << QByteArray();
        QTest::newRow("leading tab") << QStringLiteral("\tx") << QByteArray();
        QTest::newRow("leading line break") << QStringLiteral("\nx") << QByteArray();
        QTest::newRow("plus") << QStringLiteral("+x") << QByteArray();
        QTest::newRow("minus") << QStringLiteral("-x") << QByteArray();
        QTest::newRow("slash") << QStringLiteral("/x") << QByteArray();
        QTest::newRow("full stop") << QStringLiteral(".x") << QByteArray();
        QTest::newRow("double zero") << QStringLiteral("00") << QByteArray("00\r\n");
        QTest::newRow("one") << QStringLiteral("1") << QByteArray("1\r\n");
        QTest::newRow("zero blank") << QStringLiteral("0 ") << QByteArray("0 \r\n");
        QTest::newRow("colon") << QStringLiteral(":x") << QByteArray(":x\r\n");
        // Each accented letter is the single byte E9 in the buffer. Read as a signed char it would
        // be negative and sort before "0", so this row pins the unsigned order.
        QTest::newRow("above 127")
            << QStringLiteral("\u00E9t\u00E9") << QByteArray("\xE9t\xE9\r\n");
        QTest::newRow("two lines")
            << QStringLiteral("alias a b\nbind q a") << QByteArray("alias a b\r\nbind q a\r\n");
        // The break at the end leaves an empty last line, and that line gets its own CR LF.
        QTest::newRow("trailing line break")
            << QStringLiteral("bind q a\n") << QByteArray("bind q a\r\n\r\n");
        // The expected literal is split because the b would otherwise be read as another hex digit
        // of \xA0.
        QTest::newRow("no-break space kept") << QStringLiteral("say a\u00A0b")
                                             << QByteArray("say a\xA0"
                                                           "b\r\n");
    }

    void okAppendsOnlyTextsThatSortAfterZero() {
        QFETCH(QString, typed);
        QFETCH(QByteArray, alias);
        form_->showCustomAlias();
        form_->Memo1->setPlainText(typed);
        QTest::mouseClick(form_->Button1, Qt::LeftButton);
        QCOMPARE(QByteArray::fromStdString(buffers_->aliasText()), alias);
        // The window hides whether or not the text was added.
        QVERIFY(!form_->isVisible());
        // The text stays, no-break spaces included.
        QString kept = form_->Memo1->document()->toRawText();
        // The raw text is used because toPlainText turns no-break spaces into ordinary ones. It
        // separates paragraphs with U+2029, which is turned back into the line break that was set.
        kept.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
        QCOMPARE(kept, typed);
    }

    void typedLinesArriveAsTyped() {
        form_->showCustomAlias();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
        QTest::keyClicks(form_->Memo1, QStringLiteral("alias +zoom fov 30"));
        QTest::keyClick(form_->Memo1, Qt::Key_Return);
        QTest::keyClicks(form_->Memo1, QStringLiteral("bind z +zoom"));
        // Shift+Enter puts a line separator inside the paragraph where plain Enter starts a new
        // one; both reach the buffer as CR LF.
        QTest::keyClick(form_->Memo1, Qt::Key_Return, Qt::ShiftModifier);
        QTest::keyClicks(form_->Memo1, QStringLiteral("echo done"));
        // Tab moves on to "Ok" instead of typing a tab; Enter there presses it.
        QTest::keyClick(form_->Memo1, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form_->Button1);
        QTest::keyClick(form_->Button1, Qt::Key_Return);
        QCOMPARE(buffers_->aliasText(),
                 std::string("alias +zoom fov 30\r\nbind z +zoom\r\necho done\r\n"));
        QVERIFY(!form_->isVisible());
    }

    void secondOkAppendsTheKeptTextAgain() {
        form_->showCustomAlias();
        form_->Memo1->setPlainText(QStringLiteral("bind x +attack"));
        QTest::mouseClick(form_->Button1, Qt::LeftButton);
        // Hiding does not clear the text, so a second "Ok" adds the same line once more rather
        // than replacing the first.
        form_->showCustomAlias();
        QCOMPARE(form_->Memo1->toPlainText(), QStringLiteral("bind x +attack"));
        QTest::mouseClick(form_->Button1, Qt::LeftButton);
        QCOMPARE(buffers_->aliasText(), std::string("bind x +attack\r\nbind x +attack\r\n"));
    }

    void appendsAfterWhatTheBufferHolds() {
        // A buffer of its own, without the clearAlias of init, so the starting line is still there
        // and shows up as the leading CR LF.
        OutputBuffers fresh; // starts with its one empty line
        TForm3 form(fresh);
        form.showCustomAlias();
        form.Memo1->setPlainText(QStringLiteral("bind x +attack"));
        QTest::mouseClick(form.Button1, Qt::LeftButton);
        QCOMPARE(fresh.aliasText(), std::string("\r\nbind x +attack\r\n"));
    }

    void escapePressesOkOnlyWhileOkHasTheFocus() {
        form_->showCustomAlias();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
        form_->Memo1->setPlainText(QStringLiteral("bind e +use"));
        // With the focus in the text area Escape neither hides the window nor adds the text.
        QTest::keyClick(form_->Memo1, Qt::Key_Escape);
        QVERIFY(form_->isVisible());
        QCOMPARE(buffers_->aliasText(), std::string());

        form_->Button1->setFocus();
        QTest::keyClick(form_->Button1, Qt::Key_Escape);
        QVERIFY(!form_->isVisible());
        QCOMPARE(buffers_->aliasText(), std::string("bind e +use\r\n"));
    }

    void closeButtonHidesWithoutAppending() {
        form_->showCustomAlias();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
        form_->Memo1->setPlainText(QStringLiteral("bind x +attack"));
        // close() sends the same close event as the title bar's button and returns true when the
        // window accepts it.
        QVERIFY(form_->close());
        QVERIFY(!form_->isVisible());
        QCOMPARE(buffers_->aliasText(), std::string());
        form_->showCustomAlias();
        QCOMPARE(form_->Memo1->toPlainText(), QStringLiteral("bind x +attack"));
    }

    void showingWhileVisibleChangesNothing() {
        form_->showCustomAlias();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
        // Moved off the centre, so that placing the window anew would show up as a changed
        // position.
        const QPoint movedTo = form_->pos() + QPoint(30, 20);
        form_->move(movedTo);
        form_->Memo1->setPlainText(QStringLiteral("half typed"));
        form_->showCustomAlias();
        QVERIFY(form_->isVisible());
        QCOMPARE(form_->pos(), movedTo);
        QCOMPARE(form_->Memo1->toPlainText(), QStringLiteral("half typed"));
        int windows = 0;
        // Counts the visible windows of this type, each adding 1, so a second one opened by the
        // repeated call would make it 2.
        for (QWidget* w : QApplication::topLevelWidgets())
            windows += qobject_cast<TForm3*>(w) != nullptr && w->isVisible();
        QCOMPARE(windows, 1);

        // Hidden and shown again: where the player left it, not centred anew.
        form_->hide();
        form_->showCustomAlias();
        QCOMPARE(form_->pos(), movedTo);
    }
};

// Creates the QApplication that widgets need and runs the test slots. The moc output is included
// below because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(CustomAliasWindowTest)
#include "custom_alias_window_test.moc"
