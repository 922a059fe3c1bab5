/*
 * Turns a plan of shortcuts into files in two passes over one shared writer. The first pass fills
 * and checks the writer for each entry and keeps the icon text and the launcher; the second fills
 * it again, writes the shortcut and then writes or removes the launcher beside it. The answer
 * records what was done, and startupNotice() words it for the player. defaultGameCommand() makes
 * the same program lookup but writes nothing.
 */
#include "actions/startup_shortcuts.h"

#include "actions/engine_folders.h"
#include "actions/game_launchers.h"
#include "actions/settings_store.h"
#include "model/app_error.h"
#include "model/field_names.h"

#include <filesystem>
#include <memory>

namespace setwright {
namespace {

namespace fs = std::filesystem;

// The given file name of each game shortcut.
std::string givenShortcutName(ShortcutKind kind) {
    switch (kind) {
    case ShortcutKind::PlainStart:
        return "c:\\windows\\desktop\\Q2startup by Tobrix.lnk";
    case ShortcutKind::DedicatedServer:
        return "c:\\windows\\desktop\\Q2dedicatedstartup by Tobrix.lnk";
    case ShortcutKind::ListenServer:
        return "c:\\windows\\desktop\\Q2listenstartup by Tobrix.lnk";
    }
    return {};
}

// Sets all five settings a caller can change, because the writer still holds those of the shortcut
// before.
void setGameShortcut(PBShellLink& shellLink, const PlannedShortcut& entry,
                     const std::string& gameFolder, const std::string& iconFile) {
    shellLink.setWorkingDir(gameFolder);
    shellLink.setArguments(entry.arguments);
    shellLink.setTarget(gameFolder + "\\quake2.exe");
    shellLink.setIconFile(iconFile);
    shellLink.setFileName(givenShortcutName(entry.kind));
}

// Removes a launcher an earlier press left beside a shortcut; false when there is none (a folder
// of that name is no launcher and stays).
bool removeOldLauncher(const fs::path& file) {
    // symlink_status() looks at the link itself, so a link whose target is missing still counts as
    // there and is removed, and a link to a folder is not taken for a folder.
    std::error_code ec;
    const fs::file_status status = fs::symlink_status(file, ec);
    if (!fs::exists(status) || fs::is_directory(status))
        return false;
    if (!fs::remove(file, ec) || ec)
        throw AppError("Cannot remove the old launcher " + ansiFromHostPath(file) + ": " +
                       (ec ? ec.message() : std::string("it is gone")));
    return true;
}

// What the first pass keeps for the second. entry points into the caller's plan, which must stay
// unchanged until the writing is done; launcher is empty when the host writes none or
// launcherFor() gave none.
struct CheckedShortcut {
    const PlannedShortcut* entry;
    std::string iconFile;
    std::optional<LauncherFile> launcher;
};

} // namespace

StartupShortcutsAnswer makeStartupShortcuts(const HostLayout& layout, StoredState& stored,
                                            PBShellLink& shellLink, const OptionReader& options,
                                            const std::optional<std::string>& namedProgram,
                                            std::optional<GameEngine> engine) {
    const std::vector<PlannedShortcut> plan = planStartupShortcutsFor(options, engine, layout);
    return writePlannedShortcuts(layout, stored, shellLink, plan, options.text(field::gameFolder),
                                 namedProgram, engine);
}

StartupShortcutsAnswer writePlannedShortcuts(const HostLayout& layout, StoredState& stored,
                                             PBShellLink& shellLink,
                                             const std::vector<PlannedShortcut>& plan,
                                             const std::string& gameFolder,
                                             const std::optional<std::string>& namedProgram,
                                             std::optional<GameEngine> engine) {
    StartupShortcutsAnswer answer;
    if (plan.empty())
        return answer;
    // An empty name given for this press still wins: the stored program is read only when
    // namedProgram holds nothing. With the lookup ahead of the loop, a throw here comes before
    // openStore() can create the program key.
    const std::unique_ptr<GameLaunchers> launchers =
        launchersForThisHost(layout, namedProgram ? *namedProgram : stored.storedGameProgram(),
                             layout.programSearchPath, gameFolder, engineProgramName(engine));

    // All or nothing: a refusal of the last shortcut or launcher leaves the earlier ones as they
    // were, not half of the press rewritten.
    std::vector<CheckedShortcut> checked;
    for (const PlannedShortcut& entry : plan) {
        // Kept with the entry, so that the second pass writes the same icon text that was checked
        // and opens no store again.
        std::string iconFile = stored.openStore().readString(iconValueName, "");
        setGameShortcut(shellLink, entry, gameFolder, iconFile);
        shellLink.check();
        std::optional<LauncherFile> launcher;
        if (launchers)
            launcher = launchers->launcherFor(shellLink.fileName(), entry, gameFolder);
        checked.push_back({&entry, std::move(iconFile), std::move(launcher)});
    }

    for (const CheckedShortcut& shortcut : checked) {
        // The writer holds one set of settings, and after the first pass those are the last
        // entry's. With a plan of three, leaving this out would write the third shortcut three
        // times.
        setGameShortcut(shellLink, *shortcut.entry, gameFolder, shortcut.iconFile);
        shellLink.write();
        if (!launchers)
            continue;
        if (shortcut.launcher) {
            GameLaunchers::write(*shortcut.launcher);
        } else {
            // The old launcher goes only after write() has returned, so a shortcut that fails to
            // be written keeps it.
            const fs::path old = launchers->fileBeside(shellLink.fileName());
            if (removeOldLauncher(old))
                answer.removedLaunchers.push_back(ansiFromHostPath(old.filename()));
        }
    }
    answer.written = plan;
    // Null launchers mean a host that writes none, which is no lack of a program: the flag stays
    // false and startupNotice() returns an empty text.
    answer.noGameProgram = launchers && !launchers->haveGameProgram();
    return answer;
}

std::string startupNotice(const StartupShortcutsAnswer& answer, std::string_view howToNameOne) {
    if (!answer.noGameProgram)
        return {};
    std::string text(noGameProgramNotice);
    text += ' ';
    text += howToNameOne;
    if (!answer.removedLaunchers.empty()) {
        text += " The launchers written beside them before were removed, so that none starts the "
                "old setup: ";
        for (std::size_t i = 0; i < answer.removedLaunchers.size(); ++i)
            text += (i == 0 ? "" : ", ") + answer.removedLaunchers[i];
        text += '.';
    }
    return text;
}

std::optional<std::vector<std::string>> defaultGameCommand(const HostLayout& layout,
                                                           std::string_view gameFolder,
                                                           std::optional<GameEngine> engine) {
    const std::unique_ptr<GameLaunchers> launchers = launchersForThisHost(
        layout, "", layout.programSearchPath, gameFolder, engineProgramName(engine));
    if (!launchers)
        return std::nullopt;
    if (!launchers->gameCommand())
        return std::vector<std::string>();
    return launchers->gameCommand()->words;
}

} // namespace setwright
