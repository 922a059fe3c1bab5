/*
 * Brings saved files into the window by two ways, the open dialog and dropped files, which meet in
 * importFiles(). Each file is read by importSavedFile(), which works on the window's options and
 * the gamma store; own aliases then go to the custom-alias window, and a report closes the file's
 * turn. Errors are caught file by file.
 */
#include "ui/file_import.h"

#include "actions/saved_file_import.h"
#include "model/field_names.h"
#include "ui/custom_alias_window.h"
#include "ui/decimal_separator.h"
#include "ui/error_guard.h"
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

// A file picked on the host as the import takes it.
NamedFile pickedFile(const QString& hostPath) {
    // The name is turned into the program's byte form, which cannot hold every character; the path
    // stays in the host's form, so the file can still be found.
    return NamedFile{toAnsi(QDir::toNativeSeparators(hostPath)),
                     QFileInfo(hostPath).filesystemFilePath()};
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
    // Declared outside the guarded part: after a cancel or an error it is still empty, and
    // importFiles() then does nothing.
    QStringList chosen;
    guarded(&window_, dialogs_, [&] {
        // Without a folder from the layout and the game folder field, the dialog starts in the
        // home directory.
        const std::optional<std::filesystem::path> folder =
            openDialogFolder(layout_, options_.text(field::gameFolder));
        chosen = dialogs_.askOpenFileNames(
            &window_,
            OpenRequest{kOpenTitle, kOpenFilter,
                        folder ? QString::fromStdString(folder->string()) : QDir::homePath()});
    });
    importFiles(chosen);
}

void FileImport::importFiles(const QStringList& hostPaths) {
    // The guard is inside the loop, so a file that fails shows its error and the next one is still
    // read.
    for (const QString& path : hostPaths)
        guarded(&window_, dialogs_, [&] { importFile(path); });
}

void FileImport::importFile(const QString& hostPath) {
    const ImportedFile imported =
        importSavedFile(layout_, pickedFile(hostPath), options_, gamma_, systemDecimalSeparator(),
                        [this](std::string_view field, bool on) {
                            // A field whose widget is not a button is passed over. setChecked()
                            // emits toggled when the state changes but never clicked, so handlers
                            // tied to clicked do not run.
                            if (auto* box = qobject_cast<QAbstractButton*>(options_.widget(field)))
                                box->setChecked(on);
                        });
    const std::string& ownAliases = imported.content.ownAliases;
    // The function may build the window, so it is called only when the file holds own aliases. If
    // none was set, the pointer stays null and the report is told that the aliases were not taken.
    TForm3* customAlias = !ownAliases.empty() && customAlias_ ? customAlias_() : nullptr;
    const bool ownAliasesTaken = customAlias != nullptr;
    if (ownAliasesTaken)
        customAlias->setTypedText(ownAliases);
    dialogs_.showReport(&window_, fromAnsi(importReport(imported, ownAliasesTaken)));
}

bool FileImport::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    // The filter sits on the application and sees the events of all its objects, so the cheap test
    // of the type comes first.
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    // Other top-level windows, the custom-alias window among them, keep their own handling of
    // drops.
    if (widget == nullptr || widget->window() != &window_)
        return false;
    // Drag-enter and drag-move events derive from QDropEvent, so the cast holds for all three
    // types.
    auto* drop = static_cast<QDropEvent*>(event);
    const QStringList files = droppedFiles(drop->mimeData());
    // A drop without local files, such as dragged text, goes on to the control under the pointer.
    if (files.isEmpty())
        return false;
    // Entering and moving must be accepted too, or Qt would not deliver the drop; the files are
    // read only at the drop itself.
    drop->acceptProposedAction();
    if (type == QEvent::Drop)
        importFiles(files);
    return true;
}

} // namespace setwright::ui
