#include "actions/game_launchers.h"

#include "formats/desktop_entry.h"
#include "model/app_error.h"
#include "platform/replace_file.h"

#include <algorithm>

namespace setwright {
namespace {

namespace fs = std::filesystem;

bool namesFolderSetting(std::string_view name) {
    return name == "cddir" || name == "basedir";
}

// The value an engine argument stands for: without the double quotes a value with blanks carries.
std::string_view engineValue(std::string_view argument) {
    if (argument.size() >= 2 && argument.front() == '"' && argument.back() == '"')
        return argument.substr(1, argument.size() - 2);
    return argument;
}

// A value as one engine argument again: with its own quotes when it holds a blank; nothing when
// it holds a double quote, which no argument can carry.
std::optional<std::string> asEngineArgument(const std::string& value) {
    if (value.find('"') != std::string::npos)
        return std::nullopt;
    if (value.find_first_of(" \t") != std::string::npos)
        return "\"" + value + "\"";
    return value;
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

std::optional<std::string> GameLaunchers::hostFolderArgument(std::string_view argument) const {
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
    return asEngineArgument(game_ && game_->throughWine ? wineDrivePath(text) : text);
}

std::vector<std::string>
GameLaunchers::launcherArguments(const std::vector<std::string>& engineArguments) const {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < engineArguments.size(); ++i) {
        if (engineArguments[i] == "+set" && i + 2 < engineArguments.size() &&
            namesFolderSetting(engineArguments[i + 1])) {
            if (std::optional<std::string> folder = hostFolderArgument(engineArguments[i + 2])) {
                out.insert(out.end(), {"+set", engineArguments[i + 1], *folder});
            }
            i += 2;
            continue;
        }
        out.push_back(engineArguments[i]);
    }
    return out;
}

void GameLaunchers::writeBeside(std::string_view shortcutFile, const PlannedShortcut& entry,
                                std::string_view gameFolder) const {
    if (std::optional<Launcher> launcher = launcherBeside(shortcutFile, entry, gameFolder))
        write(*launcher);
}

fs::path GameLaunchers::fileBeside(std::string_view shortcutFile) const {
    return hostPath(layout_, shortcutFile).replace_extension(".desktop");
}

std::optional<GameLaunchers::Launcher>
GameLaunchers::launcherBeside(std::string_view shortcutFile, const PlannedShortcut& entry,
                              std::string_view gameFolder) const {
    if (!game_)
        return std::nullopt;
    fs::path file = hostPath(layout_, shortcutFile);
    DesktopEntry launcher;
    launcher.name = shortcutName(file);
    launcher.command = game_->words;
    const std::vector<std::string> arguments = launcherArguments(entry.engineArguments);
    launcher.command.insert(launcher.command.end(), arguments.begin(), arguments.end());
    std::error_code ec;
    const fs::path folder = hostPath(layout_, gameFolder);
    if (!gameFolder.empty() && fs::is_directory(folder, ec))
        launcher.workingFolder = fs::canonical(folder, ec).string();
    launcher.icon = std::string(launcherIconName);
    launcher.terminal = entry.kind == ShortcutKind::DedicatedServer;

    file.replace_extension(".desktop");
    return Launcher{file, formatDesktopEntry(launcher)};
}

void GameLaunchers::write(const Launcher& launcher) {
    const fs::path& file = launcher.file;
    try {
        replaceFile(file, launcher.text);
    } catch (const FileReplaceError& error) {
        throw AppError("Cannot write the launcher " + ansiFromHostPath(file) + ": " + error.what());
    }
    // A desktop starts only launchers its user may execute: whoever may read it may run it.
    std::error_code ec;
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
