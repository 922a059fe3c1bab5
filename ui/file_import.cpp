#include "ui/file_import.h"

#include "actions/program_layout.h"
#include "model/app_error.h"
#include "platform/host_paths.h"
#include "platform/regular_file.h"
#include "reader/apply_saved_file.h"
#include "reader/saved_file.h"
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

namespace setwright::ui {

namespace {

const QString kOpenTitle = QStringLiteral("Read settings files");
const QString kOpenFilter = QStringLiteral("cfg|*.cfg|bat|*.bat|All files|*");

QString kindName(SavedFileKind kind) {
    switch (kind) {
    case SavedFileKind::ThreeDfx:
        return QStringLiteral("3dfx settings");
    case SavedFileKind::Console:
        return QStringLiteral("console settings");
    case SavedFileKind::Alias:
        return QStringLiteral("alias blocks");
    }
    return {};
}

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

std::string readBytes(const QString& hostPath) {
    const std::string shown = toAnsi(QDir::toNativeSeparators(hostPath));
    try {
        return readRegularFile(QFileInfo(hostPath).filesystemFilePath(), kMaxSavedFileSize);
    } catch (const RegularFileError& error) {
        switch (error.kind()) {
        case RegularFileError::Kind::NotRegular:
            throw AppError("Cannot import " + shown + ": not a regular file");
        case RegularFileError::Kind::TooLarge:
            throw AppError("Cannot import " + shown + ": too large for a settings file");
        case RegularFileError::Kind::CannotOpen:
            throw AppError("Cannot open file " + shown);
        case RegularFileError::Kind::CannotRead:
            break;
        }
        throw AppError("Cannot read file " + shown);
    }
}

// "Read config.cfg (console settings): 21 values set." and, line by line, what was skipped.
QString outcomeMessage(const QString& hostPath, const SavedFileContent& content,
                       const ImportReport& report, bool ownAliasesTaken) {
    QString text =
        QStringLiteral("Read %1 (%2): %3 set.")
            .arg(QDir::toNativeSeparators(hostPath), kindName(content.kind),
                 report.set.size() == 1 ? QStringLiteral("1 value")
                                        : QStringLiteral("%1 values").arg(report.set.size()));
    if (content.kind == SavedFileKind::Alias) {
        QStringList ticked;
        for (const FoundTick& tick : content.ticks) {
            if (tick.checked)
                ticked.append(fromAnsi(tick.field));
        }
        text +=
            QStringLiteral("\nBlocks ticked: %1.")
                .arg(ticked.isEmpty() ? QStringLiteral("none") : ticked.join(QStringLiteral(", ")));
        if (ownAliasesTaken)
            text += QStringLiteral("\nYour own aliases are in \"Create your own alias\".");
    }
    if (!report.problems.empty() || !content.skipped.empty()) {
        text += QStringLiteral("\nSkipped:");
        for (const SkippedLine& line : content.skipped) {
            text += QStringLiteral("\nline %1: %2").arg(line.line).arg(fromAnsi(line.text));
            if (!line.reason.empty())
                text += QStringLiteral(" (%1)").arg(fromAnsi(line.reason));
        }
        for (const ImportProblem& problem : report.problems)
            text += QStringLiteral("\nline %1: %2: %3")
                        .arg(problem.line)
                        .arg(fromAnsi(problem.field), fromAnsi(problem.message));
    }
    return text;
}

} // namespace

FileImport::FileImport(QWidget& window, WidgetOptions& options, Dialogs& dialogs, GammaStore& gamma)
    : QObject(&window), window_(window), options_(options), dialogs_(dialogs), gamma_(gamma) {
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
        const QString folder = QString::fromStdString(hostPath(options_.text("Edit5")).string());
        chosen = dialogs_.askOpenFileNames(&window_, OpenRequest{kOpenTitle, kOpenFilter, folder});
    });
    importFiles(chosen);
}

void FileImport::importFiles(const QStringList& hostPaths) {
    for (const QString& path : hostPaths)
        guarded(&window_, dialogs_, [&] { importFile(path); });
}

void FileImport::importFile(const QString& hostPath) {
    const std::string bytes = readBytes(hostPath);
    SavedFileContent content;
    try {
        content = readSavedFile(bytes);
    } catch (const AppError& error) {
        throw AppError("Cannot import " + toAnsi(QDir::toNativeSeparators(hostPath)) + ": " +
                       error.what());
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
    dialogs_.showPlainMessage(&window_, outcomeMessage(hostPath, content, report, ownAliasesTaken));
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
