#pragma once
// The window's side of the interfaces the start-up and "Partial Uninstall" ask through
// (actions/app/window_ports.h): the first-start question and a plain message box, both through
// Dialogs so that tests answer them.
#include "actions/app/window_ports.h"
#include "ui/dialogs.h"

#include <string>

class QWidget;

namespace setwright::ui {

class DialogInstallFolderPrompt final : public InstallFolderPrompt {
public:
    explicit DialogInstallFolderPrompt(Dialogs& dialogs) : dialogs_(dialogs) {}
    // Without a parent: the main window is not shown yet, and the box is centred on the screen.
    std::string askInstallFolder() override;

private:
    Dialogs& dialogs_;
};

class DialogPlainMessages final : public PlainMessages {
public:
    DialogPlainMessages(Dialogs& dialogs, QWidget* parent) : dialogs_(dialogs), parent_(parent) {}
    void showPlainMessage(const std::string& text) override;

private:
    Dialogs& dialogs_;
    QWidget* parent_;
};

} // namespace setwright::ui
