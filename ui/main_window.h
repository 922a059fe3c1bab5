#pragma once
// The main window: five pages of option fields, the action buttons, the animation above the
// pages, and the checks that run when the player leaves a checked choice box. Its sources:
// main_window.cpp (frame, pages, tab order), main_window_page_building.cpp (the controls),
// main_window_handlers.cpp (buttons and start-up), main_window_field_checks.cpp (leave checks).
#include "generators/console_settings.h"
#include "model/game_engine.h"
#include "model/gamma_store.h"
#include "ui/dialogs.h"
#include "ui/error_guard.h"
#include "ui/main_window_pages.h"
#include "ui/widget_options.h"

#include <QPixmap>
#include <QPointer>
#include <QWidget>
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QCompleter;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QStyle;
class QTabWidget;

namespace setwright {
class PBShellLink;
struct ProgramServices;
class StoredState;
} // namespace setwright

namespace setwright::ui {

class Animate2;
class FileImport;
class TForm2;
class TForm3;

class TForm1 : public QWidget {
    Q_OBJECT

public:
    // Skip leaves out the start-up (stored state, first start, animation), for screenshots.
    enum class StartUp { Run, Skip };

    // Builds the window and runs FormCreate (unless skipped). An error in FormCreate is shown and
    // the window is still built. The services (layout, registry, shortcut writer) and the stored
    // state (the settings store held, the install folder) are the program's, made by main.
    TForm1(Dialogs& dialogs, GammaStore& gamma, ProgramServices& services, StoredState& stored,
           StartUp startUp = StartUp::Run, QWidget* parent = nullptr);
    ~TForm1() override;

    // The output window and the custom-alias window, created after this one. Without them the
    // window builds its own when one of them is first needed (not at start: a start that never
    // makes a file does not pay for them).
    void setOutputWindow(TForm2* form);
    void setCustomAliasWindow(TForm3* form);
    // The two windows, built now if they were neither handed over nor built yet.
    void requireWindows();

    // Any control of the pages by its control name ("ComboBox16", "Label8", "Button3"). The page
    // that holds it is built first if it is not built yet.
    QWidget* control(std::string_view name) const;
    // Pages are built on first need: the first page with the window, the others when they are
    // about to show or when a field or control of theirs is asked for.
    bool isPageBuilt(int index) const { return built_[static_cast<std::size_t>(index)]; }
    WidgetOptions& options() { return options_; }
    const std::string& installFolder() const;
    // The layout scale this window was built with.
    double scaleFactor() const { return scale_; }

    QTabWidget* PageControl1 = nullptr;
    QWidget* TabSheet[5] = {};
    // The page controls below are null until their page is built (control() builds it).
    QFrame* Panel[5] = {};
    QLabel* Image[5] = {};
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;
    QPushButton* Button4 = nullptr;
    QPushButton* Button5 = nullptr;
    QPushButton* Button6 = nullptr;
    QPushButton* Button7 = nullptr;  // "…" beside the game program: the open dialog
    QLineEdit* Edit14 = nullptr;     // "Game program" on the command line page
    QCheckBox* CheckBox21 = nullptr; // "Game spelling" on the console page
    QComboBox* ComboBox37 = nullptr; // the engine, below "Game spelling"
    ui::Animate2* Animate2 = nullptr;
    PBShellLink& PBShellLink1; // the program's shortcut writer

    void FormCreate();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void Button6Click();
    void Button7Click();
    // "Game spelling" ticked or unticked: the choice is stored at once.
    void CheckBox21Click();
    // An engine chosen: stored at once ("GameEngine"), and "Game spelling" ticked with it.
    void ComboBox37Change();
    // The game program edited: stored at once ("GameProgram"); empty, the default applies again.
    void Edit14Exit();
    // ComboBox1Exit ... ComboBox36Exit: the check of the named box.
    void ComboBoxExit(std::string_view box);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ensurePage(int index);
    void ensurePageOf(std::string_view name);
    void buildPage(int index, const PageTable& page);
    void tieLabelsToFields(const PageTable& page);
    // Where the game program's browse dialog opens when the field names no folder of its own.
    QString gameFolderOrHome() const;
    QWidget* buildControl(const ControlRow& row, QWidget* panel, int visibleWidth,
                          QCompleter& placeholder);
    void connectButton(std::string_view name, QPushButton* button);
    void connectTickBox(std::string_view name, QAbstractButton* box);
    void connectTextField(std::string_view name, QLineEdit* edit);
    // The game program used when the field is empty, shown in it as its placeholder.
    void showDefaultGameProgram();
    // What the field names (as stored before its page is built), Windows-1252.
    std::string gameProgram() const;
    // "Game spelling" and the game program as stored now, into their fields (or kept for them
    // until their page is built).
    void showStoredChoices();
    void linkTabOrder();
    const QPixmap& pageBackdrop(QSize size);
    void onFocusChanged(QWidget* old, QWidget* now);
    // The checked choice box that holds w (the box itself or one of its parts), or "".
    std::string_view checkedBoxOf(QWidget* w) const;
    // A press on the button whose click a field check's message held up: the click runs once the
    // press is handled, and the press goes no further. False for any other press.
    bool replayHeldClick(QObject* pressed);
    // The spelling the console and alias blocks are written in: the tick box once its page is
    // built, the stored choice before.
    ConsoleSpelling consoleSpelling() const;
    // The engine the outputs are written for: none in the program's spelling; in game spelling
    // the one chosen (id 3.21 unless another is).
    std::optional<GameEngine> gameEngine() const;
    // ui/main_window_engine.cpp: the drop-down made beside the tick box, the stored choice read
    // into it, and the list of what the engine ignores shown once a run.
    void makeEngineChoiceBeside(QAbstractButton* gameSpellingBox);
    void showStoredEngine();
    void noteIgnoredSettings(GameEngine engine);
    // Runs a handler through the error display.
    // Messages of the start-up, before the window shows, are centred on the screen like the
    // start-up question: placed against a window not yet shown, they would sit at its corner.
    template <class Handler> void run(Handler&& handler) {
        guarded(isVisible() ? this : nullptr, dialogs_, std::forward<Handler>(handler));
    }

    Dialogs& dialogs_;
    GammaStore& gamma_;
    ProgramServices& services_;
    StoredState& stored_;
    double scale_;
    // The look of the page control and the choice boxes; the page control owns it.
    QStyle* pageStyle_ = nullptr;
    WidgetOptions options_;
    std::map<std::string, QWidget*, std::less<>> controls_;
    std::map<std::string_view, int, std::less<>> pageOfControl_; // from the page tables
    std::array<bool, 5> built_ = {};
    bool pagesReady_ = false; // the page style is final: pages may be built
    QPixmap backdrop_;        // the page picture at the size the panels show it, shared by all
    std::map<QWidget*, std::string_view> checkedBoxes_;

    // Where the player is in the window: the control that had the focus last, how it got there,
    // and a button whose click was held up by a field check's message.
    QPointer<QWidget> lastFocus_;
    Qt::FocusReason lastFocusInReason_ = Qt::OtherFocusReason;
    QPointer<QAbstractButton> replayClick_;

    bool gameSpellingAtStart_ = false;       // as stored, for CheckBox21 when its page is built
    std::string storedGameProgram_;          // as stored, for Edit14 when its page is built
    std::optional<GameEngine> storedEngine_; // as stored, for ComboBox37 when its page is built
    std::set<GameEngine> ignoredShown_;      // engines whose ignored settings were shown
    QPointer<TForm2> form2_;
    QPointer<TForm3> form3_;
    std::unique_ptr<TForm2> ownForm2_; // built on first need when none was handed over
    std::unique_ptr<TForm3> ownForm3_;
    FileImport* fileImport_ = nullptr; // Ctrl+O and dropped files; a child of this window
};

} // namespace setwright::ui
