/*
 * Builds the three windows around dialogs that never wait for an answer, drives them through the
 * event loop and grabs each one into a PNG. The main window comes first, page by page; its option
 * values then feed the generators, which fill the buffers that the output window shows. The
 * custom-alias window comes last. File names collect in one list in the order written, and a
 * failed write ends the run with an exception.
 */
#include "ui/screenshots.h"

#include "actions/app/program_services.h"
#include "actions/stored_state.h"
#include "generators/generators.h"
#include "model/app_error.h"
#include "model/field_names.h"
#include "model/gamma_store.h"
#include "ui/animation/animate2.h"
#include "ui/custom_alias_window.h"
#include "ui/main_window.h"
#include "ui/output_window.h"
#include "ui/text_codec.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTabWidget>
#include <QTimer>
#include <array>

namespace setwright::ui {
namespace {

// Answers every dialog without showing one; screenshots run unattended.
class SilentDialogs final : public Dialogs {
public:
    void showPlainMessage(QWidget*, const QString& text) override {
        qWarning("%s", qPrintable(text));
    }
    void showError(QWidget*, const QString& text) override { qWarning("%s", qPrintable(text)); }
    void showReport(QWidget*, const QString& text) override { qWarning("%s", qPrintable(text)); }
    QString askText(QWidget*, const QString&, const QString&, const QString& defaultText,
                    int) override {
        // The default comes back as if the user had accepted it unchanged, while the file
        // questions below return nothing chosen.
        return defaultText;
    }
    std::optional<QString> askSaveFileName(QWidget*, const SaveRequest&) override { return {}; }
    SaveChoice askMergeOrReplace(QWidget*, const QString&) override { return SaveChoice::Cancel; }
    QStringList askOpenFileNames(QWidget*, const OpenRequest&) override { return {}; }
};

// Handling one event can post others, such as a layout change that asks for a repaint, so the
// queue is run several times before a grab.
void settle() {
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

// The name is added only after the write succeeded, so the list never holds a file that failed.
void save(const QPixmap& picture, const QString& file, QStringList& written) {
    if (!picture.save(file, "PNG"))
        throw AppError("Cannot write " + toAnsi(file));
    written << file;
}

} // namespace

QStringList renderScreenshots(const QString& folder, ProgramServices& services) {
    QDir().mkpath(folder);
    const QDir dir(folder);
    QStringList written;
    SilentDialogs dialogs;
    GammaStore gamma;
    StoredState stored(*services.registry);
    // Declaration order matters: form2's callback refers to form1 and form3 is built on form2's
    // buffers. Locals are destroyed in reverse, so each window goes before the one it refers to.
    TForm1 form1(dialogs, gamma, services, stored, TForm1::StartUp::Skip);
    TForm2 form2(dialogs, services.layout,
                 [&form1] { return form1.options().text(field::gameFolder); });
    TForm3 form3(form2.buffers());
    form1.setOutputWindow(&form2);
    form1.setCustomAliasWindow(&form3);

    // The clip the installer puts into the default install folder (inside SETWRIGHT_HOME).
    try {
        form1.Animate2->setClipPath("c:\\games\\Tobrix\\Q2SKULL.avi");
        form1.Animate2->play();
    } catch (const std::exception& e) {
        // A clip that cannot be played costs only a warning; the pages are still rendered.
        qWarning("%s", e.what());
    }

    QCursor::setPos(form1.screen()->geometry().bottomRight()); // no tab under the mouse
    form1.show();
    settle();
    const std::array<const char*, 5> pageFiles = {"main-1-3dfx.png", "main-2-command-line.png",
                                                  "main-3-console.png", "main-4-alias.png",
                                                  "main-5-about.png"};
    // The array follows the tab order: index 0 gives main-1-3dfx.png, index 4 main-5-about.png.
    for (std::size_t page = 0; page < pageFiles.size(); ++page) {
        form1.PageControl1->setCurrentIndex(static_cast<int>(page));
        settle();
        save(form1.grab(),
             dir.filePath(QString::fromLatin1(pageFiles[static_cast<std::size_t>(page)])), written);
    }

    // Sample lines: every generator once, with the alias blocks ticked.
    for (const char* tick : {"CheckBox1", "CheckBox2", "CheckBox3"})
        if (auto* box = qobject_cast<QAbstractButton*>(form1.control(tick)))
            box->setChecked(true);
    form1.options().setText("Edit1", "mouse2");
    makeThreeDfxBlock(form1.options(), gamma, form2.buffers());
    makeConsoleBlock(form1.options(), form2.buffers());
    makeAliasBlocks(form1.options(), form2.buffers());
    std::string failure;
    // Queued before showModal(), which holds up this function until the window closes; the grab
    // therefore runs while the window is open.
    QTimer::singleShot(200, &form2, [&] {
        try {
            save(form2.grab(), dir.filePath(QStringLiteral("output-window.png")), written);
        } catch (const std::exception& e) {
            // An exception must not pass through Qt's event loop, so its text is kept and thrown
            // again once showModal() has returned.
            failure = e.what();
        }
        // Reached after a failed save too, otherwise the modal window would stay open and the run
        // would hang.
        form2.close();
    });
    form2.showModal();
    if (!failure.empty())
        throw AppError(failure);

    form3.showCustomAlias();
    form3.Memo1->setPlainText(QStringLiteral("bind F5 \"say Hello all\"\nalias +zoom \"fov 30\""));
    settle();
    save(form3.grab(), dir.filePath(QStringLiteral("custom-alias-window.png")), written);
    form3.hide();
    form1.close();
    return written;
}

} // namespace setwright::ui
