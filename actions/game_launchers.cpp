#include "actions/game_launchers.h"

#include "formats/desktop_entry.h"
#include "generators/startup_arguments.h"
#include "model/app_error.h"
#include "model/field_captions.h"
#include "model/field_names.h"
#include "platform/ansi_text.h"
#include "platform/replace_file.h"

#include <algorithm>

namespace setwright {
namespace {

namespace fs = std::filesystem;

// The field whose folder a setting names: "cddir" or "basedir"; nothing for any other setting.
std::optional<std::string_view> folderField(std::string_view setting) {
    if (setting == "cddir")
        return field::cdFolder;
    if (setting == "basedir")
        return field::gameFolder;
    return std::nullopt;
}

// The value an engine argument stands for: without the double quotes a value with blanks carries.
std::string_view engineValue(std::string_view argument) {
    if (argument.size() >= 2 && argument.front() == '"' && argument.back() == '"')
        return argument.substr(1, argument.size() - 2);
    return argument;
}

// A host folder as the Windows game under Wine reaches it: drive Z: is the host's root.
std::string wineDrivePath(const fs::path& folder) {
    std::string text = "Z:" + folder.string();
    std::replace(text.begin(), text.end(), '/', '\\');
    return text;
}

std::string shortcutName(const fs::path& shortcutFile) {
    return shortcutFile.stem().string();
}

} // namespace

GameLaunchers::GameLaunchers(HostLayout layout, std::optional<GameCommand> game)
    : layout_(std::move(layout)), game_(std::move(game)) {}

std::optional<std::string> GameLaunchers::hostFolderArgument(std::string_view folderField,
                                                             std::string_view setting,
                                                             std::string_view argument,
                                                             bool rawValues) const {
    const std::string_view value = engineValue(argument);
    if (value.empty())
        return std::nullopt;
    const fs::path folder = hostPath(layout_, value);
    std::error_code ec;
    if (!fs::is_directory(folder, ec))
        return std::nullopt;
    // The folder itself, not the way through drive c:'s link: the name a player would recognise.
    const std::string text = fs::canonical(folder, ec).string();
    if (ec)
        return std::nullopt;
    if (!isDesktopEntryText(text)) {
        throw AppError("The folder of the field \"" +
                       std::string(trimmedFieldCaption(folderField)) + "\" (" +
                       std::string(folderField) + ", " + std::string(setting) +
                       ") has a host name that is not UTF-8 text, which no launcher can carry");
    }
    // The host's name of the folder goes through the same rule as the field's own text: a ";" in
    // it is quoted (refused for an engine that takes its arguments raw), a double quote or a
    // control character is refused.
    const std::string shown = game_ && game_->throughWine ? wineDrivePath(text) : text;
    return rawValues ? engineRawValueArgument(folderField, setting, shown)
                     : engineValueArgument(folderField, setting, shown);
}

std::vector<std::string>
GameLaunchers::launcherArguments(const std::vector<std::string>& engineArguments,
                                 bool rawValues) const {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < engineArguments.size(); ++i) {
        if (engineArguments[i] == "+set" && i + 2 < engineArguments.size()) {
            if (std::optional<std::string_view> field = folderField(engineArguments[i + 1])) {
                if (std::optional<std::string> folder = hostFolderArgument(
                        *field, engineArguments[i + 1], engineArguments[i + 2], rawValues))
                    out.insert(out.end(), {"+set", engineArguments[i + 1], *folder});
                i += 2;
                continue;
            }
        }
        // A field's text is Windows-1252; the launcher's file is UTF-8, and so is what the game
        // receives from it.
        out.push_back(ansiToUtf8(engineArguments[i]));
    }
    return out;
}

std::optional<LauncherFile> GameLaunchers::launcherFor(std::string_view shortcutFile,
                                                       const PlannedShortcut& entry,
                                                       std::string_view gameFolder) const {
    if (!game_)
        return std::nullopt;
    fs::path file = hostPath(layout_, shortcutFile);
    DesktopEntry launcher;
    launcher.name = shortcutName(file);
    launcher.command = game_->words;
    const std::vector<std::string> arguments =
        launcherArguments(entry.engineArguments, entry.rawValues);
    launcher.command.insert(launcher.command.end(), arguments.begin(), arguments.end());
    std::error_code ec;
    const fs::path folder = hostPath(layout_, gameFolder);
    if (!gameFolder.empty() && fs::is_directory(folder, ec))
        launcher.workingFolder = fs::canonical(folder, ec).string();
    launcher.icon = std::string(launcherIconName);
    launcher.terminal = entry.kind == ShortcutKind::DedicatedServer;
    file.replace_extension(".desktop");
    return LauncherFile{file, formatDesktopEntry(launcher)};
}

void GameLaunchers::writeBeside(std::string_view shortcutFile, const PlannedShortcut& entry,
                                std::string_view gameFolder) const {
    if (std::optional<LauncherFile> launcher = launcherFor(shortcutFile, entry, gameFolder))
        write(*launcher);
}

fs::path GameLaunchers::fileBeside(std::string_view shortcutFile) const {
    return hostPath(layout_, shortcutFile).replace_extension(".desktop");
}

void GameLaunchers::write(const LauncherFile& launcher) {
    const fs::path& file = launcher.file;
    try {
        replaceFile(file, launcher.text);
    } catch (const FileReplaceError& error) {
        throw AppError("Cannot write the launcher " + ansiFromHostPath(file) + ": " + error.what());
    }
    std::error_code ec;
    // A desktop starts only launchers its user may execute: whoever may read it may run it.
    const fs::perms mode = fs::status(file, ec).permissions();
    fs::perms exec = fs::perms::none;
    if ((mode & fs::perms::owner_read) != fs::perms::none)
        exec |= fs::perms::owner_exec;
    if ((mode & fs::perms::group_read) != fs::perms::none)
        exec |= fs::perms::group_exec;
    if ((mode & fs::perms::others_read) != fs::perms::none)
        exec |= fs::perms::others_exec;
    if (!ec)
        fs::permissions(file, exec, fs::perm_options::add, ec);
    if (ec)
        throw AppError("Cannot make the launcher " + ansiFromHostPath(file) +
                       " executable: " + ec.message());
}

} // namespace setwright
