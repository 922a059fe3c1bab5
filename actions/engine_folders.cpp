/*
 * Turns a chosen engine into facts about this host: its config folder, program name and start-up
 * shortcuts. Finding the config folder only computes a path, so creating it is a separate call to
 * makeEngineConfigFolder, while shortcut planning calls back into windowsFolderExists. With no
 * engine chosen, the plain plan and an empty program name result.
 */
#include "actions/engine_folders.h"

#include "model/app_error.h"

#include <system_error>

namespace fs = std::filesystem;

namespace setwright {

std::optional<fs::path> engineConfigFolder(GameEngine engine, EngineHost host,
                                           const fs::path& home) {
    if (home.empty())
        return std::nullopt;
    std::error_code ec;
    switch (engine) {
    case GameEngine::Id321:
        return std::nullopt;
    case GameEngine::Yamagi:
        if (host == EngineHost::Windows)
            return home / "YamagiQ2" / "baseq2";
        // Only .yq2 itself is tested, not baseq2 inside it, so the returned folder may not exist
        // yet; a failed check counts as absent.
        if (fs::is_directory(home / ".yq2", ec))
            return home / ".yq2" / "baseq2";
        return home / ".local" / "share" / "YamagiQ2" / "baseq2";
    case GameEngine::Q2pro:
        if (host == EngineHost::Windows)
            return std::nullopt;
        return home / ".q2pro" / "baseq2";
    }
    return std::nullopt;
}

std::optional<fs::path> engineConfigFolder(GameEngine engine, const HostLayout& layout) {
    return engineConfigFolder(engine,
                              kWindowsPathsAreHostPaths ? EngineHost::Windows : EngineHost::Posix,
                              layout.userHome);
}

void makeEngineConfigFolder(const fs::path& folder) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    // The order matters: is_directory reuses ec, so the error from creating the folder has to be
    // read first.
    if (ec || !fs::is_directory(folder, ec))
        throw AppError("Cannot create folder " + ansiFromHostPath(folder));
}

bool windowsFolderExists(const HostLayout& layout, std::string_view windowsPath) {
    if (windowsPath.empty())
        return false;
    std::error_code ec;
    // The error code covers only is_directory; hostPath can still throw when drive c: could not be
    // made ready.
    return fs::is_directory(hostPath(layout, windowsPath), ec);
}

std::vector<PlannedShortcut> planStartupShortcutsFor(const OptionReader& options,
                                                     std::optional<GameEngine> engine,
                                                     const HostLayout& layout) {
    if (!engine)
        return planStartupShortcuts(options);
    return planEngineStartupShortcuts(options, *engine, [&layout](std::string_view folder) {
        return windowsFolderExists(layout, folder);
    });
}

std::string_view engineProgramName(std::optional<GameEngine> engine) {
    return engine ? engineProfile(*engine).program : std::string_view{};
}

} // namespace setwright
