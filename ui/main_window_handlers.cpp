// What the main window's buttons do, and its start-up.
#include "actions/app/program_services.h"
#include "actions/startup_shortcuts.h"
#include "actions/stored_state.h"
#include "generators/engine_profiles.h"
#include "generators/generators.h"
#include "model/app_error.h"
#include "model/field_names.h"
#include "platform/host_paths.h"
#include "ui/animation/animate2.h"
#include "ui/custom_alias_window.h"
#include "ui/file_import.h"
#include "ui/main_window.h"
#include "ui/output_window.h"
#include "ui/text_codec.h"
#include "ui/window_ports.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <exception>
#include <filesystem>
#include <memory>

namespace setwright::ui {

void TForm1::setOutputWindow(TForm2* form) {
    form2_ = form;
}

void TForm1::setCustomAliasWindow(TForm3* form) {
    form3_ = form;
}

void TForm1::requireWindows() {
    if (!form2_ && !form3_ && !ownForm2_) {
        ownForm2_ = std::make_unique<TForm2>(dialogs_, services_.layout,
                                             [this] { return options_.text(field::gameFolder); });
        ownForm3_ = std::make_unique<TForm3>(ownForm2_->buffers());
        setOutputWindow(ownForm2_.get());
        setCustomAliasWindow(ownForm3_.get());
    }
    if (!form2_ || !form3_)
        throw AppError("The output window or the custom-alias window does not exist");
}

namespace {

// How the window's player names a game program, after the notice that none was found.
constexpr std::string_view kNameAGameProgram =
    "Name one under \"Game program\" on the page \"quake2 command line options\".";

} // namespace

// Each button of the pages with its handler: a new button is a row here, its row in the page
// tables (main_window_pages.cpp) and its handler below.
void TForm1::connectButton(std::string_view name, QPushButton* button) {
    struct Action {
        std::string_view name;
        QPushButton* TForm1::*member;
        void (TForm1::*click)();
    };
    static constexpr Action actions[] = {
        {"Button1", &TForm1::Button1, &TForm1::Button1Click},
        {"Button2", &TForm1::Button2, &TForm1::Button2Click},
        {"Button3", &TForm1::Button3, &TForm1::Button3Click},
        {"Button4", &TForm1::Button4, &TForm1::Button4Click},
        {"Button5", &TForm1::Button5, &TForm1::Button5Click},
        {"Button6", &TForm1::Button6, &TForm1::Button6Click},
        {"Button7", &TForm1::Button7, &TForm1::Button7Click},
    };
    for (const Action& action : actions)
        if (action.name == name) {
            this->*action.member = button;
            connect(button, &QPushButton::clicked, this, action.click);
        }
}

void TForm1::FormCreate() {
    run([this] {
        DialogInstallFolderPrompt prompt(dialogs_, services_.layout);
        stored_.startUp(PBShellLink1, prompt, *Animate2);
    });
    // Also after a start-up that stopped at the clip; not when the registry could not be read
    // at all (that was shown already).
    if (stored_.heldStore())
        showStoredChoices();
}

void TForm1::showStoredChoices() {
    run([this] {
        gameSpellingAtStart_ = stored_.storedGameSpelling();
        if (CheckBox21)
            CheckBox21->setChecked(gameSpellingAtStart_);
    });
    run([this] { showStoredEngine(); });
    run([this] {
        storedGameProgram_ = stored_.storedGameProgram();
        if (Edit14)
            Edit14->setText(fromAnsi(storedGameProgram_));
    });
}

ConsoleSpelling TForm1::consoleSpelling() const {
    const bool game = CheckBox21 ? CheckBox21->isChecked() : gameSpellingAtStart_;
    return game ? ConsoleSpelling::Game : ConsoleSpelling::Program;
}

void TForm1::Button1Click() {
    run([this] {
        requireWindows();
        makeThreeDfxBlock(options_, gamma_, form2_->buffers());
        form2_->showModal();
    });
}

std::string TForm1::gameProgram() const {
    return Edit14 ? toAnsi(Edit14->text()) : storedGameProgram_;
}

void TForm1::showDefaultGameProgram() {
    // Only a hint: what cannot be looked at now (a drive c: that cannot be made ready) is
    // reported when the shortcuts are written.
    QString shown;
    try {
        if (const std::optional<std::vector<std::string>> words = defaultGameCommand(
                services_.layout, options_.text(field::gameFolder), gameEngine())) {
            QStringList shownWords;
            for (const std::string& word : *words)
                shownWords.append(QString::fromLocal8Bit(word));
            shown =
                words->empty() ? QStringLiteral("none found") : shownWords.join(QLatin1Char(' '));
        }
    } catch (const std::exception&) {
        // Safe to drop: the hint stays empty, and "Make startup icon" looks again and shows
        // what fails there.
        shown.clear();
    }
    Edit14->setPlaceholderText(shown);
}

void TForm1::Button2Click() {
    run([this] {
        const StartupShortcutsAnswer answer = makeStartupShortcuts(
            services_.layout, stored_, PBShellLink1, options_, gameProgram(), gameEngine());
        if (const std::string notice = startupNotice(answer, kNameAGameProgram); !notice.empty())
            dialogs_.showPlainMessage(this, fromAnsi(notice));
    });
}

void TForm1::Button3Click() {
    run([this] {
        requireWindows();
        const std::optional<GameEngine> engine = gameEngine();
        makeConsoleBlockFor(options_, form2_->buffers(), engine);
        form2_->setConsoleSpelling(consoleSpelling());
        form2_->setGameEngine(engine);
        if (engine)
            noteIgnoredSettings(*engine);
        form2_->showModal();
    });
}

void TForm1::Button4Click() {
    run([this] {
        requireWindows();
        const std::optional<GameEngine> engine = gameEngine();
        makeAliasBlocksFor(options_, form2_->buffers(), engine);
        form2_->setGameEngine(engine);
        form2_->showModal();
    });
}

void TForm1::Button5Click() {
    run([this] {
        requireWindows();
        form3_->showCustomAlias();
    });
}

void TForm1::Button6Click() {
    run([this] {
        DialogPlainMessages messages(dialogs_, this);
        stored_.partialUninstall(messages);
    });
    // The fields show what is stored now: nothing once the key is gone.
    showStoredChoices();
}

QString TForm1::gameFolderOrHome() const {
    try {
        std::error_code error;
        const std::filesystem::path folder =
            hostPath(services_.layout, options_.text(field::gameFolder));
        if (std::filesystem::is_directory(folder, error))
            return QString::fromStdString(folder.string());
    } catch (const AppError&) {
        // a drive c: that cannot be made ready holds no game folder to start in
    }
    return QDir::homePath();
}

void TForm1::Button7Click() {
    QStringList chosen;
    run([&] {
        // Opens where the named program lies when it is a full path, else in the game folder
        // where it exists, else in the home folder.
        const QFileInfo named(Edit14->text());
        const QString folder =
            named.isAbsolute() && named.dir().exists() ? named.absolutePath() : gameFolderOrHome();
        chosen = dialogs_.askOpenFileNames(this, OpenRequest{QStringLiteral("Game program"),
                                                             QStringLiteral("All files|*"), folder,
                                                             true});
    });
    if (chosen.isEmpty())
        return;
    Edit14->setText(QDir::toNativeSeparators(chosen.front()));
    Edit14->setCursorPosition(0);
    Edit14Exit();
}

void TForm1::Edit14Exit() {
    run([this] {
        const std::string program = toAnsi(Edit14->text());
        if (program == storedGameProgram_)
            return;
        // An empty value names no program, so the default applies again.
        stored_.storeGameProgram(program);
        storedGameProgram_ = program;
    });
}

void TForm1::CheckBox21Click() {
    run([this] { stored_.storeGameSpelling(CheckBox21->isChecked()); });
}

} // namespace setwright::ui
