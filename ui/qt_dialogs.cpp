#include "ui/qt_dialogs.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSpacerItem>
#include <QVBoxLayout>
#include <algorithm>

namespace setwright::ui {
namespace {

// The input box shows this many characters without scrolling.
constexpr int kShownCharacters = 80;
// QLineEdit sizes itself for 17 average characters; what it adds to them is its frame.
constexpr int kSizingCharacters = 17;

// A character's average width, for sizing a window by characters. A font's recorded average can
// be far off (Wine's MS Sans Serif, on Qt's offscreen platform, gives over a thousand pixels at
// every size): no letter is wider than an M, and no average is either.
int averageCharacterWidth(const QFontMetrics& metrics) {
    return std::min(metrics.averageCharWidth(), metrics.horizontalAdvance(QLatin1Char('M')));
}

// A message box sizes itself for its text alone; a short message left the title bar too narrow
// for the caption ("Setwrigh... Quake II"). It is made wide enough for the caption in a bold
// title font, beside the window manager's icon and buttons.
void widenForTitle(QMessageBox& box) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (grid == nullptr)
        return;
    QFont bold = box.font();
    bold.setBold(true);
    const QFontMetrics metrics(box.font());
    const int width =
        QFontMetrics(bold).horizontalAdvance(box.windowTitle()) + 8 * metrics.height();
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

void showMessage(QWidget* parent, QMessageBox::Icon icon, const QString& text) {
    QMessageBox box(icon, kApplicationTitle, text, QMessageBox::Ok, parent);
    // Messages carry file names; nothing in them is markup.
    box.setTextFormat(Qt::PlainText);
    widenForTitle(box);
    box.exec();
}

} // namespace

QStringList toQtNameFilters(const QString& filter) {
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    // Entries come in pairs; a label without a pattern is left out.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        filters.append(parts[i] + QStringLiteral(" (") + patterns.simplified() + QLatin1Char(')'));
    }
    return filters;
}

void QtDialogs::showPlainMessage(QWidget* parent, const QString& text) {
    showMessage(parent, QMessageBox::NoIcon, text);
}

void QtDialogs::showError(QWidget* parent, const QString& text) {
    showMessage(parent, QMessageBox::Critical, text);
}

void QtDialogs::showReport(QWidget* parent, const QString& text) {
    QDialog dialog(parent);
    dialog.setWindowTitle(kApplicationTitle);
    auto* layout = new QVBoxLayout(&dialog);
    auto* view = new QPlainTextEdit(&dialog);
    view->setReadOnly(true);
    // A long line ("... was refused (...), reset to ...") wraps at the window's edge.
    view->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    view->setPlainText(text);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(view);
    layout->addWidget(buttons);

    // As large as the text asks for, within two thirds of the screen the dialog opens on: a long
    // report scrolls, and the Close button stays on the screen.
    const QFontMetrics metrics(view->font());
    int widest = 0;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString& line : lines)
        widest = std::max(widest, metrics.horizontalAdvance(line));
    const QScreen* screen = parent != nullptr && parent->screen() != nullptr
                                ? parent->screen()
                                : QGuiApplication::primaryScreen();
    const QSize available =
        screen != nullptr ? screen->availableGeometry().size() : QSize(800, 600);
    const int margin = 4 * averageCharacterWidth(metrics);
    const int width = std::min(widest + margin + view->verticalScrollBar()->sizeHint().width(),
                               available.width() * 2 / 3);
    const int height = std::min(static_cast<int>(lines.size() + 2) * metrics.lineSpacing(),
                                available.height() * 2 / 3);
    view->setMinimumSize(std::max(width, 40 * averageCharacterWidth(metrics)),
                         std::max(height, 6 * metrics.lineSpacing()));
    buttons->button(QDialogButtonBox::Close)->setFocus(Qt::OtherFocusReason);
    dialog.exec();
}

QString QtDialogs::askText(QWidget* parent, const QString& caption, const QString& prompt,
                           const QString& defaultText, int maxLength) {
    QDialog dialog(parent);
    dialog.setWindowTitle(caption);
    auto* layout = new QVBoxLayout(&dialog);
    auto* label = new QLabel(prompt, &dialog);
    label->setTextFormat(Qt::PlainText);
    auto* edit = new QLineEdit(&dialog);
    if (maxLength > 0)
        edit->setMaxLength(maxLength);
    edit->setText(defaultText);
    edit->selectAll();
    // Wide enough for a long folder path to show whole (kShownCharacters of the width Qt takes
    // for an average character, an 'x'), and so for the caption in the title bar too. The edit's
    // frame and margins are what its own size hint adds to the text it is sized for.
    const QFontMetrics metrics(edit->font());
    const QString sized(kSizingCharacters, QLatin1Char('x'));
    const int frame = edit->sizeHint().width() - metrics.horizontalAdvance(sized);
    edit->setMinimumWidth(metrics.horizontalAdvance(QString(kShownCharacters, QLatin1Char('x'))) +
                          std::max(frame, 0));
    label->setBuddy(edit);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(label);
    layout->addWidget(edit);
    layout->addWidget(buttons);
    edit->setFocus(Qt::OtherFocusReason);
    if (dialog.exec() != QDialog::Accepted)
        return defaultText;
    return edit->text();
}

std::optional<QString> QtDialogs::askSaveFileName(QWidget* parent, const SaveRequest& request) {
    QFileDialog dialog(parent, request.title, request.initialFolder);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // Qt's dialog asks before replacing a file (after adding the default suffix) unless told
    // otherwise; it has no read-only check box.
    dialog.setNameFilters(toQtNameFilters(request.filter));
    dialog.setDefaultSuffix(request.defaultSuffix);
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty())
        return std::nullopt;
    return chosen.front();
}

SaveChoice QtDialogs::askMergeOrReplace(QWidget* parent, const QString& fileName) {
    QMessageBox box(QMessageBox::Question, kApplicationTitle,
                    QStringLiteral("%1 holds lines of your own.\n\nKeep them and replace only the "
                                   "program's lines (the old file is kept as %1.bak), or replace "
                                   "the whole file?")
                        .arg(fileName),
                    QMessageBox::NoButton, parent);
    QPushButton* keep = box.addButton(QStringLiteral("&Keep my lines"), QMessageBox::AcceptRole);
    QPushButton* replace =
        box.addButton(QStringLiteral("&Replace the file"), QMessageBox::DestructiveRole);
    box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(keep);
    widenForTitle(box);
    box.exec();
    if (box.clickedButton() == keep)
        return SaveChoice::Merge;
    if (box.clickedButton() == replace)
        return SaveChoice::Replace;
    return SaveChoice::Cancel;
}

QStringList QtDialogs::askOpenFileNames(QWidget* parent, const OpenRequest& request) {
    QFileDialog dialog(parent, request.title, request.initialFolder);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(request.oneFile ? QFileDialog::ExistingFile : QFileDialog::ExistingFiles);
    dialog.setNameFilters(toQtNameFilters(request.filter));
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles();
}

} // namespace setwright::ui
