// What the main window's buttons do, and its start-up.
#include "actions/game_launchers.h"
#include "actions/program_services.h"
#include "actions/settings_store.h"
#include "actions/startup_icons.h"
#include "actions/stored_state.h"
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

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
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

class DialogInstallFolderPrompt final : public InstallFolderPrompt {
public:
    explicit DialogInstallFolderPrompt(Dialogs& dialogs) : dialogs_(dialogs) {}
    std::string askInstallFolder() override {
        // No parent: the main window is not shown yet, and the box is centred on the screen.
        return toAnsi(dialogs_.askText(nullptr, QStringLiteral("Install location"),
                                       QStringLiteral("(notice the \\ at the end!!)"),
                                       fromAnsi(defaultInstallFolder), 255));
    }

private:
    Dialogs& dialogs_;
};

class DialogPlainMessages final : public PlainMessages {
public:
    DialogPlainMessages(Dialogs& dialogs, QWidget* parent) : dialogs_(dialogs), parent_(parent) {}
    void showPlainMessage(const std::string& text) override {
        dialogs_.showPlainMessage(parent_, fromAnsi(text));
    }

private:
    Dialogs& dialogs_;
    QWidget* parent_;
};

} // namespace

void TForm1::FormCreate() {
    run([this] {
        DialogInstallFolderPrompt prompt(dialogs_);
        runStartUp(*services_.registry, services_.heldStore, PBShellLink1, prompt, *Animate2,
                   services_.installFolder);
    });
    // Also after a start-up that stopped at the clip; not when the registry could not be read
    // at all (that was shown already).
    run([this] {
        if (services_.heldStore)
            gameSpellingAtStart_ = services_.heldStore->gameSpelling();
        if (CheckBox21)
            CheckBox21->setChecked(gameSpellingAtStart_);
    });
    run([this] {
        if (services_.heldStore)
            storedGameProgram_ = services_.heldStore->gameProgram();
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
        const std::unique_ptr<GameLaunchers> launchers =
            launchersForThisHost(services_.layout, "", services_.layout.programSearchPath,
                                 options_.text(field::gameFolder));
        if (launchers && launchers->gameCommand()) {
            QStringList words;
            for (const std::string& word : launchers->gameCommand()->words)
                words.append(QString::fromLocal8Bit(word));
            shown = words.join(QLatin1Char(' '));
        } else if (launchers) {
            shown = QStringLiteral("none found");
        }
    } catch (const std::exception&) {
        shown.clear();
    }
    Edit14->setPlaceholderText(shown);
}

void TForm1::Button2Click() {
    run([this] {
        const std::vector<PlannedShortcut> plan = planStartupShortcuts(options_);
        const std::string gameFolder = options_.text(field::gameFolder);
        // Found before anything is written: a named program that is missing writes nothing.
        std::unique_ptr<GameLaunchers> launchers;
        if (!plan.empty())
            launchers = launchersForThisHost(services_.layout, gameProgram(),
                                             services_.layout.programSearchPath, gameFolder);
        makeStartupIcons(*services_.registry, services_.heldStore, PBShellLink1, plan, gameFolder,
                         launchers.get());
        if (launchers && !launchers->haveGameProgram())
            dialogs_.showPlainMessage(this, fromAnsi(noGameProgramMessage));
    });
}

void TForm1::Button3Click() {
    run([this] {
        requireWindows();
        makeConsoleBlock(options_, form2_->buffers(), consoleSpelling());
        form2_->setConsoleSpelling(consoleSpelling());
        form2_->showModal();
    });
}

void TForm1::Button4Click() {
    run([this] {
        requireWindows();
        makeAliasBlocks(options_, form2_->buffers(), consoleSpelling());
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
        runPartialUninstall(*services_.registry, services_.heldStore, messages);
    });
    // The tick shows what is stored now: nothing once the key is gone (a store is opened only
    // when the key is still there, so that looking does not make it again).
    run([this] {
        gameSpellingAtStart_ = services_.registry->keyExists(programKey) &&
                               SettingsStore(*services_.registry).gameSpelling();
        if (CheckBox21)
            CheckBox21->setChecked(gameSpellingAtStart_);
    });
    run([this] {
        storedGameProgram_ = services_.registry->keyExists(programKey)
                                 ? SettingsStore(*services_.registry).gameProgram()
                                 : "";
        if (Edit14)
            Edit14->setText(fromAnsi(storedGameProgram_));
    });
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
        // A store of its own, as for "Game spelling"; an empty value names no program, so the
        // default applies again.
        services_.heldStore.emplace(*services_.registry);
        services_.heldStore->setGameProgram(program);
        storedGameProgram_ = program;
    });
}

void TForm1::CheckBox21Click() {
    run([this] {
        // A store of its own, as for every shortcut: one whose key could not be opened before
        // gets another chance, and after Partial Uninstall the program key comes back.
        services_.heldStore.emplace(*services_.registry);
        services_.heldStore->setGameSpelling(CheckBox21->isChecked());
    });
}

} // namespace setwright::ui
