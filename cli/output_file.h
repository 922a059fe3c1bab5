#pragma once
// Writing a command's result to the file named with "-o", through the program's one saving.
#include "cli/cli_request.h"
#include "model/game_engine.h"
#include "reader/saved_file.h"

#include <optional>
#include <string_view>

namespace setwright {
struct HostLayout;
} // namespace setwright

namespace setwright::cli {

// Saves bytes into the file as the window's save buttons do (saveBlock): a drive path such as
// c:\quake2\config.cfg (or \config.cfg, on c:) goes through the host's drive, a console or alias
// file named without a folder goes where the engine reads it first (inEngineFolder), anything
// else names a host file as it was typed. With merge, a block of that kind goes into a file that
// is already there keeping the player's own lines, after a backup FILE.bak of the old bytes;
// otherwise the file is replaced whole. Throws saveBlock's AppError.
void writeOutputFile(const HostLayout& layout, const OutputFile& file,
                     std::optional<GameEngine> engine, std::string_view bytes,
                     std::optional<SavedFileKind> kind, bool merge);

} // namespace setwright::cli
