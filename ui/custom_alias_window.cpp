#include "ui/custom_alias_window.h"

#include "generators/own_aliases.h"
#include "ui/black_panel.h"
#include "ui/on_screen.h"
#include "ui/own_colours.h"
#include "ui/scaling.h"
#include "ui/text_codec.h"

#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTextDocument>

namespace setwright::ui {
namespace {

// The custom-alias backdrop: the page picture without the emblem.
const QString kBackdrop = QStringLiteral(":/art/backdrop_plain.png");

} // namespace

TForm3::TForm3(OutputBuffers& buffers, QWidget* parent) : QWidget(parent), buffers_(buffers) {
    const Scale scale = Scale::forWidget(*this);
    setWindowTitle(QStringLiteral("Setwright for Quake II"));
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(scale.px(660), scale.px(430));
    setFont(scale.font(14));

    Panel1 = makeBlackPanel(this, rect());

    Image1 = new QLabel(Panel1);
    Image1->setGeometry(scale.rect(1, 1, 658, 428));
    Image1->setScaledContents(true); // stretched, proportions not kept; the picture is read
                                     // when the window first shows (showCustomAlias)

    Memo1 = new QPlainTextEdit(Panel1);
    Memo1->setGeometry(scale.rect(34, 130, 592, 248));
    QPalette silver = Memo1->palette();
    useSilverField(silver);
    // The sunken edge of a Windows text area: grey and black above and left, white and light
    // grey below and right. The black panel's palette would draw it black on black.
    silver.setColor(QPalette::Dark, QColor(128, 128, 128));
    silver.setColor(QPalette::Shadow, Qt::black);
    silver.setColor(QPalette::Light, Qt::white);
    silver.setColor(QPalette::Midlight, QColor(192, 192, 192));
    Memo1->setPalette(silver);
    Memo1->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth); // for display only
    Memo1->setTabChangesFocus(true);

    Memo1->setAccessibleName(QStringLiteral("Your own aliases and bindings"));

    Button1 = new QPushButton(QStringLiteral("&Ok"), Panel1);
    Button1->setGeometry(scale.rect(280, 392, 75, 25));
    Button1->setAutoDefault(true); // Enter presses it while it has the focus

    Memo1->setObjectName(QStringLiteral("Memo1"));
    Button1->setObjectName(QStringLiteral("Button1"));
    setTabOrder(Memo1, Button1);
    Memo1->setFocus(Qt::OtherFocusReason);
    connect(Button1, &QPushButton::clicked, this, &TForm3::Button1Click);
}

void TForm3::showCustomAlias() {
    if (isVisible())
        return;
    const QScreen* screen = placed_ ? nullptr : QGuiApplication::primaryScreen();
    if (screen) {
        // The frame's size is known only once the window is shown: centre the inside first,
        // then the whole window, before it is painted.
        QRect inside(QPoint(), size());
        inside.moveCenter(screen->geometry().center());
        setGeometry(inside);
    }
    placed_ = true;
    if (Image1->pixmap().isNull())
        Image1->setPixmap(QPixmap(kBackdrop));
    show();
    if (screen && frameGeometry() != geometry()) { // the system told the frame's size already
        QRect frame = frameGeometry();
        frame.moveCenter(screen->geometry().center());
        move(frame.topLeft());
    }
    if (screen) {
        keepOnScreen(*this, likelyFrame());
        keepOnScreenOnceFramed(*this);
    }
    // A window manager may leave a new tool window inactive (the main window had the player's
    // last click), and the typing would go on in the main window. The window asks to be the
    // active one; the keyboard focus is in the text area the first time, and later where the
    // player left it.
    activateWindow();
}

std::string TForm3::typedText() const {
    // The raw text keeps no-break spaces as typed; paragraph and line separators are the line
    // breaks the player typed (Enter, Shift+Enter).
    QString text = Memo1->document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
    text.replace(QChar::LineSeparator, QStringLiteral("\r\n"));
    return toAnsi(text);
}

void TForm3::setTypedText(const std::string& text) {
    Memo1->setPlainText(fromAnsi(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

void TForm3::Button1Click() {
    appendOwnAliases(typedText(), buffers_);
    hide();
}

void TForm3::keyPressEvent(QKeyEvent* event) {
    // "Ok" is the window's cancel button: Esc presses it while it has the focus. The text area
    // keeps Esc to itself.
    if (event->key() == Qt::Key_Escape && focusWidget() == Button1) {
        Button1->click();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace setwright::ui
