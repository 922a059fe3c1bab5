#pragma once
// The window's side of the interfaces the start-up and "Partial Uninstall" ask through
// (actions/app/window_ports.h): the first-start question and a plain message box, both through
// Dialogs so that tests answer them.
#include "actions/app/window_ports.h"
#include "platform/host_paths.h"
#include "ui/dialogs.h"

#include <string>

class QWidget;

namespace setwright::ui {

class DialogInstallFolderPrompt final : public InstallFolderPrompt {
public:
    DialogInstallFolderPrompt(Dialogs& dialogs, const HostLayout& layout)
        : dialogs_(dialogs), layout_(layout) {}
    // Without a parent: the main window is not shown yet, and the box is centred on the screen.
    // Where the first start writes the clip and icon itself (Windows), they are written into the
    // folder given before the clip in it is opened.
    std::string askInstallFolder() override;

private:
    Dialogs& dialogs_;
    const HostLayout& layout_;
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
