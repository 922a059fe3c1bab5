/*
 * Gives each GUI test a private environment and the program's windows to drive in it. TestHome
 * points process-wide environment variables at a temporary folder, so it must exist before
 * ProgramWindows works out its layout. The windows share one set of services, and their dialog
 * calls end in RecordingDialogs, which notes each call and answers at once from what the test set
 * beforehand. ProgramRun ties the three together and can end and begin a run in the same home.
 */
#include "tests/ui/test_support.h"

#include "actions/app/program_layout.h"
#include "model/field_names.h"
#include "ui/custom_alias_window.h"
#include "ui/main_window.h"
#include "ui/main_window_pages.h"
#include "ui/output_window.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <QTimer>

#ifdef _WIN32
#include "actions/install_data.h"
#include "actions/stored_state.h"
#include "platform/registry.h"

#include <windows.h>
#endif

namespace setwright::test {

#ifdef _WIN32
namespace {

std::wstring wide(const QString& text) {
    return text.toStdWString();
}

// Passes the length along, since a string_view need not end in a null.
std::wstring wide(std::string_view latin1) {
    return QString::fromLatin1(latin1.data(), static_cast<qsizetype>(latin1.size())).toStdWString();
}

// Makes keyPath (below the real HKEY_CURRENT_USER) the process's HKEY_CURRENT_USER, with the
// desktop folder recorded in it.
void overrideCurrentUser(const QString& keyPath, const QString& desktop) {
    // The key is created and filled through the real HKEY_CURRENT_USER, and only then put in its
    // place, so the program finds the desktop folder there from its first look.
    HKEY key = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, wide(keyPath).c_str(), 0, nullptr, 0, KEY_ALL_ACCESS,
                        nullptr, &key, nullptr) != ERROR_SUCCESS)
        qFatal("cannot create the test's registry key %s", qPrintable(keyPath));
    const std::wstring folder = wide(QDir::toNativeSeparators(desktop));
    // The size of a REG_SZ value is in bytes and includes the final null: a folder of 10
    // characters is stored as (10 + 1) * 2 = 22 bytes.
    if (RegSetKeyValueW(key, wide(shellFoldersKey).c_str(), wide(desktopValueName).c_str(), REG_SZ,
                        folder.c_str(),
                        static_cast<DWORD>((folder.size() + 1) * sizeof(wchar_t))) != ERROR_SUCCESS)
        qFatal("cannot record the test's desktop folder");
    const LSTATUS overridden = RegOverridePredefKey(HKEY_CURRENT_USER, key);
    RegCloseKey(key);
    if (overridden != ERROR_SUCCESS)
        qFatal("cannot give the test a registry of its own");
}

void restoreCurrentUser(const QString& keyPath) {
    // The override has to go first: keyPath is relative to the real HKEY_CURRENT_USER and would
    // otherwise be looked up inside the test's own key.
    RegOverridePredefKey(HKEY_CURRENT_USER, nullptr);
    RegDeleteTreeW(HKEY_CURRENT_USER, wide(keyPath).c_str());
    RegDeleteKeyW(HKEY_CURRENT_USER, L"Software\\Setwright tests"); // only once it is empty
}

} // namespace

void installDataFilesAsTheInstallerDoes() {
    const QString folder = QString::fromLatin1(defaultInstallFolder.data(),
                                               static_cast<qsizetype>(defaultInstallFolder.size()));
    if (!QDir().mkpath(folder))
        qFatal("cannot make %s", qPrintable(folder));
    for (const InstallDataFile& data : installDataFiles()) {
        // The name is appended without a separator, so the install folder must end in one.
        QFile file(folder +
                   QString::fromLatin1(data.name.data(), static_cast<qsizetype>(data.name.size())));
        // size() works on the unopened file and gives 0 for a missing one, so files with content
        // are kept, and missing or empty ones are written.
        if (file.size() > 0)
            continue;
        if (!file.open(QIODevice::WriteOnly) ||
            file.write(reinterpret_cast<const char*>(data.bytes.data()),
                       static_cast<qint64>(data.bytes.size())) !=
                static_cast<qint64>(data.bytes.size()))
            qFatal("cannot write %s", qPrintable(file.fileName()));
    }
}

#endif

// The text is recorded before the callback runs, so the callback already finds it in shown. The
// caller goes on only when the callback returns, as with a real message box.
void RecordingDialogs::showPlainMessage(QWidget*, const QString& text) {
    shown << text;
    if (whileMessageOpen)
        whileMessageOpen();
}

void RecordingDialogs::showError(QWidget*, const QString& text) {
    shown << QStringLiteral("error: ") + text;
}

void RecordingDialogs::showReport(QWidget*, const QString& text) {
    shown << text;
}

QString RecordingDialogs::askText(QWidget*, const QString& caption, const QString& prompt,
                                  const QString& defaultText, int maxLength) {
    asked.append({caption, prompt, defaultText, maxLength});
    // Only an unset answer means Cancel; an empty string that was set is returned as the player's
    // answer.
    return answer.value_or(defaultText);
}

std::optional<QString> RecordingDialogs::askSaveFileName(QWidget*, const ui::SaveRequest& request) {
    saveRequests.append(request);
    return saveAnswer;
}

ui::SaveChoice RecordingDialogs::askMergeOrReplace(QWidget*, const QString& fileName) {
    mergeQuestions.append(fileName);
    return mergeAnswer;
}

QStringList RecordingDialogs::askOpenFileNames(QWidget*, const ui::OpenRequest& request) {
    openRequests.append(request);
    return openAnswer;
}

TestHome::TestHome() {
    QDir root(dir_.path());
    root.mkpath(QStringLiteral("home"));
    root.mkpath(QStringLiteral("Desktop"));
    root.mkpath(QStringLiteral("config"));
    QFile dirs(root.filePath(QStringLiteral("config/user-dirs.dirs")));
    if (dirs.open(QIODevice::WriteOnly))
        dirs.write("XDG_DESKTOP_DIR=\"" + desktop().toLocal8Bit() + "\"\n");
    qputenv("SETWRIGHT_HOME", root.filePath(QStringLiteral("home")).toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", root.filePath(QStringLiteral("config")).toLocal8Bit());
    // A prefix inherited from the developer's shell would otherwise reach the program under test.
    qunsetenv("WINEPREFIX");
    // A stand-in game "quake2" first in PATH: "Make startup icon" finds a game program on any
    // machine, and writes its launchers beside the shortcuts as a player's desktop gets them.
    root.mkpath(QStringLiteral("bin"));
    QFile game(gameProgram());
    if (game.open(QIODevice::WriteOnly))
        game.write("#!/bin/sh\nexit 0\n");
    // Closing writes the buffered script out before the file is marked executable, which a search
    // of PATH needs.
    game.close();
    game.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Kept for the destructor, so that homes made one after another do not pile up entries in
    // PATH.
    path_ = qgetenv("PATH");
    qputenv("PATH", QFileInfo(gameProgram()).absolutePath().toLocal8Bit() +
                        QDir::listSeparator().toLatin1() + path_);
#ifdef _WIN32
    // The temporary folder's unique name also names the key, which keeps test processes running
    // side by side apart.
    userKey_ = QStringLiteral("Software\\Setwright tests\\") + QFileInfo(dir_.path()).fileName();
    overrideCurrentUser(userKey_, desktop());
    installDataFilesAsTheInstallerDoes();
#endif
}

TestHome::~TestHome() {
#ifdef _WIN32
    restoreCurrentUser(userKey_);
#endif
    qputenv("PATH", path_);
}

// Gives an empty string for a missing file as well as for an empty one. Latin-1 turns each byte
// into one character, so a comparison sees the exact bytes.
QString TestHome::hiveText() const {
    QFile file(hiveFile());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLatin1(file.readAll());
}

void TestHome::writeHive(const QByteArray& text) const {
    QFile file(hiveFile());
    if (file.open(QIODevice::WriteOnly))
        file.write(text);
}

// The forms are built in the order of their needs: the second reads the game folder from the first
// through a callback at the time it asks, and the third works on the second's buffers. The first
// gets its pointers to the others afterwards, before it is shown.
ProgramWindows::ProgramWindows(RecordingDialogs& dialogs) : services(programHostLayout()) {
    form1_ = std::make_unique<ui::TForm1>(dialogs, gamma, services, stored);
    ui::TForm1* main = form1_.get();
    form2_ = std::make_unique<ui::TForm2>(
        dialogs, services.layout, [main] { return main->options().text(field::gameFolder); });
    form3_ = std::make_unique<ui::TForm3>(form2_->buffers());
    form1_->setOutputWindow(form2_.get());
    form1_->setCustomAliasWindow(form3_.get());
    form1_->show();
    QApplication::setActiveWindow(form1_.get());
    // Only a warning, so tests that do not depend on the focus can still run.
    if (!QTest::qWaitForWindowActive(form1_.get()))
        qWarning("the main window did not become active");
}

ProgramWindows::~ProgramWindows() {
    // Users go before what they use: the third form holds the second's buffers, and the second's
    // callback points at the first.
    form3_.reset();
    form2_.reset();
    form1_.reset();
}

ProgramRun::ProgramRun(Start when) {
    if (when == Start::Now)
        start();
}

ProgramRun::~ProgramRun() {
    stop();
}

void ProgramRun::start() {
    // The dialogs come first because the windows keep a reference to them. A run still going must
    // be stopped before this, or its windows would lose the dialogs they refer to.
    dialogs_ = std::make_unique<RecordingDialogs>();
    windows_ = std::make_unique<ProgramWindows>(*dialogs_);
    // A run asked for at another resolution (ALSO_AT_120_DPI, ALSO_AT_192_DPI) must get it, or
    // its checks would only repeat the run at 96.
    const QByteArray asked = qgetenv("SETWRIGHT_TEST_DPI");
    const int dpi = form().logicalDpiY();
    // A value that is not a number reads as 0 and so ends the run as a mismatch too.
    if (!asked.isEmpty() && dpi != asked.toInt())
        qFatal("the screen has %d pixels per inch, not the %s this run asks for", dpi,
               asked.constData());
}

void ProgramRun::stop() {
    // Does nothing when no run is on, so the destructor may follow an explicit stop().
    windows_.reset();
    dialogs_.reset();
}

// The earlier dialogs and their records are gone afterwards; a test must check them before this
// call.
void ProgramRun::restart() {
    stop();
    start();
}

int pageOf(std::string_view control) {
    const auto& pages = ui::mainWindowPages();
    for (std::size_t i = 0; i < pages.size(); ++i)
        for (const auto& row : pages[i].rows)
            if (row.name == control)
                return static_cast<int>(i);
    return -1;
}

// Call it before the window is opened: a modal window holds up its caller, and the timer still
// ticks in the window's event loop. The window must outlive the polling, as the timer belongs to
// the application and keeps a reference to it.
void closeWhenShown(QWidget& window) {
    auto* timer = new QTimer(qApp);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, &window, ticks = 0]() mutable {
        if (window.isVisible()) {
            window.close();
            // Deleted later, because this code is running inside the timer's own signal.
            timer->deleteLater();
        } else if (++ticks > 500) {
            timer->deleteLater(); // none came
        }
    });
    timer->start();
}

} // namespace setwright::test
