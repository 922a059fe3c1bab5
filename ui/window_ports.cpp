/*
 * Adapters that let code working in Windows-1252 strings ask for the install folder and show
 * messages through the Qt dialogs, converting text on the way.
 */
#include "ui/window_ports.h"

#include "actions/install_folder_data.h"
#include "actions/stored_state.h"
#include "ui/text_codec.h"

namespace setwright::ui {

std::string DialogInstallFolderPrompt::askInstallFolder() {
    std::string folder = toAnsi(dialogs_.askText(nullptr, QStringLiteral("Install location"),
                                                 QStringLiteral("(notice the \\ at the end!!)"),
                                                 fromAnsi(defaultInstallFolder), 255));
    // Runs before the folder is returned, so an exception here reaches the caller in its place.
    if (kFirstStartInstallsData)
        installDataIntoFolder(layout_, folder);
    return folder;
}

void DialogPlainMessages::showPlainMessage(const std::string& text) {
    dialogs_.showPlainMessage(parent_, fromAnsi(text));
}

} // namespace setwright::ui
