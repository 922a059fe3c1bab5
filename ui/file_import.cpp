#include "ui/file_import.h"

#include "model/app_error.h"
#include "model/field_names.h"
#include "platform/host_paths.h"
#include "platform/regular_file.h"
#include "reader/apply_saved_file.h"
#include "reader/read_back_report.h"
#include "reader/saved_file.h"
#include "ui/custom_alias_window.h"
#include "ui/decimal_separator.h"
#include "ui/error_guard.h"
#include "ui/shown_path.h"
#include "ui/text_codec.h"
#include "ui/widget_options.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QKeySequence>
#include <QMimeData>
#include <QShortcut>
#include <QUrl>
#include <filesystem>

namespace setwright::ui {

namespace {

const QString kOpenTitle = QStringLiteral("Read settings files");
const QString kOpenFilter = QStringLiteral("cfg|*.cfg|bat|*.bat|All files|*");

// The local files among dropped data; empty when the drop carries none.
QStringList droppedFiles(const QMimeData* data) {
    QStringList files;
    if (data == nullptr || !data->hasUrls())
        return files;
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile())
            files.append(url.toLocalFile());
    }
    return files;
}

std::string readBytes(const HostLayout& layout, const QString& hostPath) {
    const std::string shown = shownPath(layout, hostPath);
    const std::string detail = hostDetail(layout, hostPath);
    try {
        return readRegularFile(QFileInfo(hostPath).filesystemFilePath(), kMaxSavedFileSize);
    } catch (const RegularFileError& error) {
        switch (error.kind()) {
        case RegularFileError::Kind::NotRegular:
            throw AppError("Cannot import " + shown + ": not a regular file" + detail);
        case RegularFileError::Kind::TooLarge:
            throw AppError("Cannot import " + shown + ": too large for a settings file" + detail);
        case RegularFileError::Kind::CannotOpen:
            throw AppError("Cannot open file " + shown + detail);
        case RegularFileError::Kind::CannotRead:
            break;
        }
        throw AppError("Cannot read file " + shown + detail);
    }
}

// The folder the open dialog starts in: the game folder, or the nearest folder above it that
// exists (a folder that is not there would be offered as a file name to open).
QString openDialogFolder(const std::filesystem::path& gameFolder) {
    std::error_code error;
    std::filesystem::path folder = gameFolder;
    while (!folder.empty() && !std::filesystem::is_directory(folder, error)) {
        const std::filesystem::path parent = folder.parent_path();
        if (parent == folder)
            break;
        folder = parent;
    }
    if (folder.empty() || !std::filesystem::is_directory(folder, error))
        return QDir::homePath();
    return QString::fromStdString(folder.string());
}

} // namespace

FileImport::FileImport(QWidget& window, WidgetOptions& options, Dialogs& dialogs, GammaStore& gamma,
                       const HostLayout& layout)
    : QObject(&window), window_(window), options_(options), dialogs_(dialogs), gamma_(gamma),
      layout_(layout) {
    auto* open = new QShortcut(QKeySequence::Open, &window);
    connect(open, &QShortcut::activated, this, &FileImport::openFiles);
    window.setAcceptDrops(true);
    // Drops go to the control under the pointer (a line edit would take a file's name as
    // text), so they are caught for the whole window before any control sees them.
    qApp->installEventFilter(this);
}

void FileImport::setCustomAliasWindow(std::function<TForm3*()> window) {
    customAlias_ = std::move(window);
}

void FileImport::openFiles() {
    QStringList chosen;
    guarded(&window_, dialogs_, [&] {
        const QString folder =
            openDialogFolder(hostPath(layout_, options_.text(field::gameFolder)));
        chosen = dialogs_.askOpenFileNames(&window_, OpenRequest{kOpenTitle, kOpenFilter, folder});
    });
    importFiles(chosen);
}

void FileImport::importFiles(const QStringList& hostPaths) {
    for (const QString& path : hostPaths)
        guarded(&window_, dialogs_, [&] { importFile(path); });
}

void FileImport::importFile(const QString& hostPath) {
    const std::string bytes = readBytes(layout_, hostPath);
    SavedFileContent content;
    try {
        content = readSavedFile(bytes);
    } catch (const AppError& error) {
        throw AppError("Cannot import " + shownPath(layout_, hostPath) + ": " + error.what() +
                       hostDetail(layout_, hostPath));
    }
    const ImportReport report =
        applySavedFile(content, options_, gamma_, systemDecimalSeparator(),
                       [this](std::string_view field, bool on) {
                           if (auto* box = qobject_cast<QAbstractButton*>(options_.widget(field)))
                               box->setChecked(on);
                       });
    TForm3* customAlias = !content.ownAliases.empty() && customAlias_ ? customAlias_() : nullptr;
    const bool ownAliasesTaken = customAlias != nullptr;
    if (ownAliasesTaken)
        customAlias->setTypedText(content.ownAliases);
    dialogs_.showReport(&window_, fromAnsi(readBackReport(shownPath(layout_, hostPath), content,
                                                          report, ownAliasesTaken)));
}

bool FileImport::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr || widget->window() != &window_)
        return false;
    auto* drop = static_cast<QDropEvent*>(event);
    const QStringList files = droppedFiles(drop->mimeData());
    if (files.isEmpty())
        return false;
    drop->acceptProposedAction();
    if (type == QEvent::Drop)
        importFiles(files);
    return true;
}

} // namespace setwright::ui
