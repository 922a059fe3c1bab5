#include "ui/output_window.h"

#include "actions/output_saving.h"
#include "model/app_error.h"
#include "ui/black_panel.h"
#include "ui/deferred_icon.h"
#include "ui/error_guard.h"
#include "ui/on_screen.h"
#include "ui/own_colours.h"
#include "ui/scaling.h"
#include "ui/text_codec.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStringList>
#include <QStyle>
#include <QStyledItemDelegate>
#include <filesystem>
#include <optional>
#include <utility>

namespace setwright::ui {
namespace {

// Every list row has the same fixed height, whatever the font asks for.
class FixedRowHeight : public QStyledItemDelegate {
public:
    FixedRowHeight(int height, QObject* parent) : QStyledItemDelegate(parent), height_(height) {}
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return QSize(QStyledItemDelegate::sizeHint(option, index).width(), height_);
    }

private:
    int height_;
};

// A silver field with black text and a selection of its own; its scroll bars keep the desktop's.
void paintSilver(QWidget* w) {
    QPalette p = w->palette();
    useSilverField(p);
    w->setPalette(p);
}

QListWidget* makeList(QWidget* parent, const Scale& scale, const QRect& place) {
    auto* list = new QListWidget(parent);
    list->setGeometry(place);
    list->setFrameShape(QFrame::NoFrame);
    paintSilver(list);
    list->setItemDelegate(new FixedRowHeight(scale.px(16), list));
    list->setUniformItemSizes(true);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // A line wider than the list is cut at its right edge: no wrapping, no ellipsis, no scrolling.
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setWordWrap(false);
    list->setTextElideMode(Qt::ElideNone);
    return list;
}

QPushButton* makeButton(QWidget* parent, const QString& caption, const QRect& place) {
    auto* button = new QPushButton(caption, parent);
    button->setGeometry(place);
    return button;
}

QPushButton* makeSaveButton(QWidget* parent, const Scale& scale, const QString& caption,
                            const QRect& place) {
    QPushButton* button = makeButton(parent, caption, place);
    // The style reads every size of the icon's pictures; that waits until the window shows.
    button->setIcon(deferredIcon([style = QPointer<QStyle>(parent->style())] {
        return style ? style->standardIcon(QStyle::SP_DialogOkButton) : QIcon();
    }));
    button->setIconSize(QSize(scale.px(18), scale.px(18)));
    return button;
}

void showLines(QListWidget* list, const std::vector<std::string>& lines) {
    list->clear();
    for (const std::string& line : lines)
        list->addItem(fromAnsi(line));
}

// The alias text as the lines it holds: every line ends with CR LF, so the last terminator
// closes the last line rather than starting another.
QString aliasLinesForDisplay(const std::string& aliasText) {
    QStringList lines = fromAnsi(aliasText).split(QStringLiteral("\r\n"));
    if (lines.size() > 1 && lines.back().isEmpty())
        lines.removeLast();
    return lines.join(QLatin1Char('\n'));
}

// A host path as the save dialog takes it.
QString hostPathText(const std::filesystem::path& path) {
    return QString::fromStdString(path.string());
}

// The path the player chose in the save dialog as the Windows-1252 text the saving takes. A path
// that Windows-1252 cannot spell is refused with "Cannot create file <path>": writing it with '?'
// in place of the missing characters would write some other file.
std::string savePathArgument(const QString& chosenPath) {
    std::string ansi = toAnsi(chosenPath);
    if (fromAnsi(ansi) != chosenPath)
        throw AppError("Cannot create file " + ansi);
    return ansi;
}

// The window's answer to the saving's question: the merge dialog, for a file with lines of the
// player's own; any other file was already confirmed by the save dialog's replace question.
class MergeDialog final : public MergeQuestion {
public:
    MergeDialog(Dialogs& dialogs, QWidget* parent) : dialogs_(dialogs), parent_(parent) {}
    SaveChoice mergeOrReplace(const std::string& shownName, bool holdsPlayerLines) override {
        return holdsPlayerLines ? dialogs_.askMergeOrReplace(parent_, fromAnsi(shownName))
                                : SaveChoice::Replace;
    }

private:
    Dialogs& dialogs_;
    QWidget* parent_;
};

} // namespace

TForm2::TForm2(Dialogs& dialogs, const HostLayout& layout,
               std::function<std::string()> gameFolderText, QWidget* parent)
    : QDialog(parent), dialogs_(dialogs), layout_(layout),
      gameFolderText_(std::move(gameFolderText)) {
    const Scale scale = Scale::forWidget(*this);
    setWindowTitle(QStringLiteral("Setwright for Quake2"));
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(scale.px(688), scale.px(443));
    setFont(scale.font(13));

    Panel1 = makeBlackPanel(this, rect());

    ListBox1 = makeList(Panel1, scale, scale.rect(16, 8, 273, 241));
    ListBox2 = makeList(Panel1, scale, scale.rect(336, 8, 321, 241));
    BitBtn1 = makeSaveButton(Panel1, scale, QStringLiteral("&3dfx"), scale.rect(24, 254, 75, 24));
    Button1 = makeButton(Panel1, QStringLiteral("C&lear"), scale.rect(152, 253, 75, 25));
    BitBtn2 =
        makeSaveButton(Panel1, scale, QStringLiteral("&config"), scale.rect(456, 253, 75, 25));
    Button2 = makeButton(Panel1, QStringLiteral("C&lear"), scale.rect(544, 253, 75, 25));

    Memo1 = new QPlainTextEdit(Panel1);
    Memo1->setGeometry(scale.rect(16, 280, 645, 128));
    Memo1->setFrameShape(QFrame::NoFrame);
    Memo1->setReadOnly(true);
    // The player cannot change the text, but can select and copy it, also with the keyboard.
    Memo1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    paintSilver(Memo1);

    BitBtn3 = makeSaveButton(Panel1, scale, QStringLiteral("&Alias"), scale.rect(280, 416, 75, 25));
    Button3 = makeButton(Panel1, QStringLiteral("C&lear"), scale.rect(368, 416, 75, 25));

    // Enter on a list (which does not take it) presses the first save button.
    BitBtn1->setDefault(true);

    SaveDialog1 = {QStringLiteral("Save your 3dfx-options"), QStringLiteral("bat"),
                   QStringLiteral("autoexec"), QStringLiteral("bat|*.bat"), QString()};
    SaveDialog2 = {QStringLiteral("save your config.cfg"), QStringLiteral("cfg"),
                   QStringLiteral("config"), QStringLiteral("cfg|*.cfg"), QString()};
    SaveDialog3 = {QStringLiteral("Save your alias"), QStringLiteral("cfg"),
                   QStringLiteral("alias"), QStringLiteral("cfg|*.cfg"), QString()};
    gameSpellingConsoleDialog = {QStringLiteral("save your autoexec.cfg"), QStringLiteral("cfg"),
                                 QStringLiteral("autoexec"), QStringLiteral("cfg|*.cfg"),
                                 QString()};

    QWidget* tabOrder[] = {ListBox1, ListBox2, BitBtn1, Memo1,  BitBtn2,
                           BitBtn3,  Button1,  Button2, Button3};
    const char* names[] = {"ListBox1", "ListBox2", "BitBtn1", "Memo1",  "BitBtn2",
                           "BitBtn3",  "Button1",  "Button2", "Button3"};
    // Named for the block they belong to: the three "Clear" buttons sound different.
    const char* spoken[] = {"3dfx lines",  "config lines", "Save 3dfx",
                            "Alias lines", "Save config",  "Save Alias",
                            "Clear 3dfx",  "Clear config", "Clear Alias"};
    for (std::size_t i = 0; i < std::size(tabOrder); ++i) {
        tabOrder[i]->setObjectName(QLatin1String(names[i]));
        tabOrder[i]->setAccessibleName(QLatin1String(spoken[i]));
    }
    for (std::size_t i = 1; i < std::size(tabOrder); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);

    connect(BitBtn1, &QPushButton::clicked, this, &TForm2::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TForm2::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TForm2::BitBtn3Click);
    connect(Button1, &QPushButton::clicked, this, &TForm2::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm2::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TForm2::Button3Click);

    focusOnClose_ = ListBox1;
    refreshViews();
}

void TForm2::showModal() {
    refreshViews();
    if (!placed_) {
        const QScreen* screen = QGuiApplication::primaryScreen();
        const QPoint origin = screen ? screen->geometry().topLeft() : QPoint();
        const Scale scale = Scale::forWidget(*this);
        move(origin + QPoint(scale.px(213), scale.px(215)));
        // Its title bar and edges will be as the main window's.
        keepOnScreen(*this, likelyFrame());
        keepOnScreenOnceFramed(*this);
        placed_ = true;
    }
    if (focusOnClose_)
        focusOnClose_->setFocus(Qt::OtherFocusReason);
    exec();
}

void TForm2::done(int result) {
    if (QWidget* focused = focusWidget())
        focusOnClose_ = focused;
    QDialog::done(result);
}

void TForm2::keyPressEvent(QKeyEvent* event) {
    // Esc does not close this window; the text area keeps Enter to itself.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (event->matches(QKeySequence::Cancel) || event->key() == Qt::Key_Escape ||
        (enter && focusWidget() == Memo1)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TForm2::refreshViews() {
    showLines(ListBox1, buffers_.threeDfx());
    showLines(ListBox2, buffers_.console());
    Memo1->setPlainText(aliasLinesForDisplay(buffers_.aliasText()));
}

void TForm2::saveThrough(SaveDialogSettings& dialog, SavedFileKind kind, const std::string& text,
                         bool inBaseq2, std::optional<GameEngine> engine) {
    // Marked to close before the dialog runs: the window closes whatever the save step does.
    setResult(QDialog::Accepted);
    guarded(this, dialogs_, [&] {
        dialog.initialFolder =
            hostPathText(saveDialogFolder(layout_, gameFolderText_(), inBaseq2, engine));
        const std::optional<QString> chosen = dialogs_.askSaveFileName(
            this, SaveRequest{dialog.title, dialog.defaultSuffix, dialog.fileName, dialog.filter,
                              dialog.initialFolder});
        if (!chosen)
            return;
        dialog.fileName = *chosen;
        MergeDialog question(dialogs_, this);
        saveBlock(layout_,
                  NamedFile{savePathArgument(QDir::toNativeSeparators(*chosen)),
                            QFileInfo(*chosen).filesystemFilePath()},
                  kind, text, question);
    });
    done(QDialog::Accepted);
}

void TForm2::BitBtn1Click() {
    saveThrough(SaveDialog1, SavedFileKind::ThreeDfx, listFileText(buffers_.threeDfx()), false,
                std::nullopt);
}

void TForm2::BitBtn2Click() {
    const std::string text = listFileText(buffers_.console());
    if (consoleSpelling_ == ConsoleSpelling::Game) {
        saveThrough(gameSpellingConsoleDialog, SavedFileKind::Console, text, true, engine_);
    } else {
        saveThrough(SaveDialog2, SavedFileKind::Console, text, false, std::nullopt);
    }
}

void TForm2::BitBtn3Click() {
    saveThrough(SaveDialog3, SavedFileKind::Alias, buffers_.aliasText(), false, engine_);
}

void TForm2::Button1Click() {
    buffers_.clearThreeDfx();
    refreshViews();
}

void TForm2::Button2Click() {
    buffers_.clearConsole();
    refreshViews();
}

void TForm2::Button3Click() {
    buffers_.clearAlias();
    refreshViews();
}

} // namespace setwright::ui
