#pragma once
// What the GUI tests share: dialogs that record what the program shows and answer like a player,
// a fresh home folder per test, and the program's three windows built as main() builds them.
#include "actions/app/program_services.h"
#include "actions/stored_state.h"
#include "model/gamma_store.h"
#include "ui/dialogs.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

namespace setwright::ui {
class TForm1;
class TForm2;
class TForm3;
} // namespace setwright::ui

namespace setwright::test {

struct AskTextCall {
    QString caption;
    QString prompt;
    QString defaultText;
    int maxLength = 0;
};

class RecordingDialogs final : public ui::Dialogs {
public:
    void showPlainMessage(QWidget* parent, const QString& text) override;
    void showError(QWidget* parent, const QString& text) override;
    void showReport(QWidget* parent, const QString& text) override;
    QString askText(QWidget* parent, const QString& caption, const QString& prompt,
                    const QString& defaultText, int maxLength) override;
    std::optional<QString> askSaveFileName(QWidget* parent,
                                           const ui::SaveRequest& request) override;
    ui::SaveChoice askMergeOrReplace(QWidget* parent, const QString& fileName) override;
    QStringList askOpenFileNames(QWidget* parent, const ui::OpenRequest& request) override;

    // Every plain message, report and error, in order; errors carry an "error: " prefix.
    QStringList shown;
    QList<AskTextCall> asked;
    // The answer to the input box; nothing means Cancel (the default text).
    std::optional<QString> answer;
    // The answer to every save dialog (a host path); nothing means Cancel.
    std::optional<QString> saveAnswer;
    QList<ui::SaveRequest> saveRequests;
    // The answer to every merge question, and the files it was asked for.
    ui::SaveChoice mergeAnswer = ui::SaveChoice::Replace;
    QStringList mergeQuestions;
    // The answer to every open dialog (host paths); empty is Cancel.
    QStringList openAnswer;
    QList<ui::OpenRequest> openRequests;
    // Runs inside a plain message box (while it is "open").
    std::function<void()> whileMessageOpen;
};

// SETWRIGHT_HOME, the desktop folder (through XDG_CONFIG_HOME) and XDG_DATA_HOME in a temporary
// folder, for one test; a stand-in game first in PATH while it lasts.
// On Windows the program keeps its state in HKEY_CURRENT_USER and finds the desktop there: for
// the test's lifetime HKEY_CURRENT_USER is a fresh key of its own (removed afterwards) that
// records the test's desktop folder as the shell records one, and the install folder that the
// first start offers holds the program's data files, as the installer leaves them.
class TestHome {
public:
    TestHome();
    ~TestHome();
    QString path() const { return dir_.path(); }
    // The stand-in game "quake2" (it does nothing), found in PATH.
    QString gameProgram() const { return dir_.filePath(QStringLiteral("bin/quake2")); }
    QString desktop() const { return dir_.filePath(QStringLiteral("Desktop")); }
    QString hiveFile() const { return dir_.filePath(QStringLiteral("home/user.reg")); }
    QString hiveText() const;
    void writeHive(const QByteArray& text) const;

private:
    QTemporaryDir dir_;
    QByteArray path_; // PATH as it was
#ifdef _WIN32
    QString userKey_; // below the real HKEY_CURRENT_USER: the one the test's process sees
#endif
};

// The three windows in the program's order, handed the services as main() hands them (the
// layout from the test's environment); the main window shown and active.
class ProgramWindows {
public:
    explicit ProgramWindows(RecordingDialogs& dialogs);
    ~ProgramWindows();
    ui::TForm1& form1() { return *form1_; }
    ui::TForm2& form2() { return *form2_; }
    ui::TForm3& form3() { return *form3_; }
    GammaStore gamma;
    ProgramServices services;
    StoredState stored{*services.registry};

private:
    std::unique_ptr<ui::TForm1> form1_;
    std::unique_ptr<ui::TForm2> form2_;
    std::unique_ptr<ui::TForm3> form3_;
};

// One run of the program for a test: a fresh home, dialogs that record, and the three windows.
// The windows go before the dialogs they use, and both before the home.
class ProgramRun {
public:
    enum class Start { Now, Later };
    // Later leaves the home to be prepared before start().
    explicit ProgramRun(Start when = Start::Now);
    ~ProgramRun();

    // Starts the program in the home, with fresh dialogs (at Start::Later or after stop()).
    void start();
    // Ends the program; the home stays.
    void stop();
    // Ends this run and starts the next one in the same home.
    void restart();

    TestHome& home() { return home_; }
    RecordingDialogs& dialogs() { return *dialogs_; }
    ProgramWindows& windows() { return *windows_; }
    ui::TForm1& form() { return windows_->form1(); }

private:
    TestHome home_;
    std::unique_ptr<RecordingDialogs> dialogs_;
    std::unique_ptr<ProgramWindows> windows_;
};

#ifdef _WIN32
// The program's data files (the clip and the icon) in the install folder the first start offers,
// where missing, as the installer leaves them.
void installDataFilesAsTheInstallerDoes();
#endif

// The index of the main window's page that holds the control; -1 for an unknown name.
int pageOf(std::string_view control);

// Closes the window (the output window) as soon as it is shown; gives up after five seconds.
void closeWhenShown(QWidget& window);

} // namespace setwright::test
