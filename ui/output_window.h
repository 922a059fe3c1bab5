#pragma once
// The output window: shows the three output buffers side by side, saves each of them to a file
// through its save dialog (then closes) and empties them. Shown only modally, by the main
// window's "Make ..." buttons; it owns the buffers for the whole run.
#include "generators/console_settings.h"
#include "generators/output_buffers.h"
#include "model/game_engine.h"
#include "reader/saved_file.h"
#include "ui/dialogs.h"

#include <QDialog>
#include <QPointer>
#include <QString>
#include <functional>
#include <optional>
#include <string>

class QFrame;
class QKeyEvent;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace setwright {
struct HostLayout;
} // namespace setwright

namespace setwright::ui {

// The settings of one save dialog; fileName starts as the default name and becomes the full path
// the player chose last.
struct SaveDialogSettings {
    QString title;
    QString defaultSuffix;
    QString fileName;
    QString filter;
    QString initialFolder;
};

class TForm2 : public QDialog {
    Q_OBJECT

public:
    // gameFolderText gives the current text of the main window's game folder field (Edit5),
    // read anew at every save; layout is where the saved files' Windows paths lie on this host.
    TForm2(Dialogs& dialogs, const HostLayout& layout, std::function<std::string()> gameFolderText,
           QWidget* parent = nullptr);

    OutputBuffers& buffers() { return buffers_; }
    const OutputBuffers& buffers() const { return buffers_; }

    // Shows the buffers' current content, runs modally until the window closes, then returns.
    void showModal();

    // The spelling the console buffer was last made in. In game spelling "config" proposes
    // autoexec.cfg in the game folder's baseq2: the game runs that file at every start and never
    // rewrites it, while it rewrites config.cfg when it ends.
    void setConsoleSpelling(ConsoleSpelling spelling) { consoleSpelling_ = spelling; }
    // The engine the console and alias buffers were last made for: "config" and "Alias" open
    // in the folder it reads first (made then), where it has one of its own.
    void setGameEngine(std::optional<GameEngine> engine) { engine_ = engine; }

    QFrame* Panel1;
    QListWidget* ListBox1;
    QListWidget* ListBox2;
    QPlainTextEdit* Memo1;
    QPushButton* BitBtn1;
    QPushButton* Button1;
    QPushButton* BitBtn2;
    QPushButton* Button2;
    QPushButton* BitBtn3;
    QPushButton* Button3;
    SaveDialogSettings SaveDialog1;
    SaveDialogSettings SaveDialog2;
    SaveDialogSettings SaveDialog3;
    SaveDialogSettings gameSpellingConsoleDialog; // "config" in game spelling: autoexec.cfg

    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void Button1Click();
    void Button2Click();
    void Button3Click();

    void done(int result) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Runs one save dialog and saves text to the chosen file (saveBlock); a file holding lines
    // of the player's own may keep them (the merge question). The window closes afterwards
    // whatever happened. The dialog opens in the game folder, with inBaseq2 in its baseq2, or
    // in the folder of the engine's own where it has one (saveDialogFolder).
    void saveThrough(SaveDialogSettings& dialog, SavedFileKind kind, const std::string& text,
                     bool inBaseq2, std::optional<GameEngine> engine);
    void refreshViews();

    Dialogs& dialogs_;
    const HostLayout& layout_;
    std::function<std::string()> gameFolderText_;
    OutputBuffers buffers_;
    ConsoleSpelling consoleSpelling_ = ConsoleSpelling::Program;
    std::optional<GameEngine> engine_;
    bool placed_ = false;
    QPointer<QWidget> focusOnClose_;
};

} // namespace setwright::ui
