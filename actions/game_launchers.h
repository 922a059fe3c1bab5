#pragma once
// The launchers a Linux desktop starts, written beside the game shortcuts: the same name with the
// extension ".desktop", running the game program with the shortcut's arguments. Windows starts
// the shortcuts themselves, so there it writes none.
#include "actions/game_program.h"
#include "generators/generators.h"
#include "platform/host_paths.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace setwright {

// The icon a launcher shows: the program's own, by its name towards the desktop.
inline constexpr std::string_view launcherIconName = "org.setwright.Setwright";

// A launcher's file and its whole text (UTF-8).
struct LauncherFile {
    std::filesystem::path file;
    std::string text;
};

class GameLaunchers {
public:
    GameLaunchers(HostLayout layout, std::optional<GameCommand> game);

    // Whether a game program was found (without one nothing is written).
    bool haveGameProgram() const { return game_.has_value(); }
    // The command a launcher starts, when there is one.
    const std::optional<GameCommand>& gameCommand() const { return game_; }

    // The engine arguments of a launcher: each folder named by "+set cddir" or "+set basedir" as
    // the host folder it stands for (for the Windows game under Wine, as its Z: path; quoted and
    // refused as engineValueArgument does), and left out with its "+set" and name when no such
    // folder exists here. Everything else converted from Windows-1252 to UTF-8, as the launcher's
    // file holds it. rawValues: the engine takes each argument as it stands, so a folder goes
    // without quotes of its own (PlannedShortcut; refused as engineRawValueArgument does).
    std::vector<std::string> launcherArguments(const std::vector<std::string>& engineArguments,
                                               bool rawValues = false) const;

    // The launcher writeBeside() writes, made but not written: every check that can refuse it
    // (values, folders, the program's name) runs here, so a caller can make all of a press's
    // launchers before it writes the first file. Nothing without a game program.
    std::optional<LauncherFile> launcherFor(std::string_view shortcutFile,
                                            const PlannedShortcut& entry,
                                            std::string_view gameFolder) const;
    // Writes a launcher made by launcherFor(), whole, executable; a file that cannot be written
    // throws AppError naming it.
    static void write(const LauncherFile& launcher);

    // Writes "<shortcut's folder>/<shortcut's name>.desktop" for the entry (shortcutFile: the
    // shortcut's file name as the shortcut writer resolved it), whole, executable. Type
    // Application, Name the shortcut's name, Exec the game program and launcherArguments(), Path
    // the game folder where it exists here, Terminal for the dedicated server (its console is its
    // only window). Does nothing without a game program; a file that cannot be written throws
    // AppError naming it.
    void writeBeside(std::string_view shortcutFile, const PlannedShortcut& entry,
                     std::string_view gameFolder) const;

    // The launcher file that belongs beside a shortcut file, written or not.
    std::filesystem::path fileBeside(std::string_view shortcutFile) const;

private:
    std::optional<std::string> hostFolderArgument(std::string_view folderField,
                                                  std::string_view setting,
                                                  std::string_view argument, bool rawValues) const;

    HostLayout layout_;
    std::optional<GameCommand> game_;
};

// The launchers of this host: none on Windows; elsewhere with the game program found by
// findGameCommand (which throws for a named program it cannot find), the preferred program
// (the chosen engine's) first when none is named.
std::unique_ptr<GameLaunchers> launchersForThisHost(const HostLayout& layout,
                                                    std::string_view namedProgram,
                                                    std::string_view pathList,
                                                    std::string_view gameFolder,
                                                    std::string_view preferredProgram = {});

} // namespace setwright
