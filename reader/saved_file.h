#pragma once
// Reading back a file the program writes (autoexec.bat with the 3dfx block, config.cfg with the
// console block, alias.cfg with the alias blocks) into the values that would write it again.
// The kind is told by the content, not by the name.
#include "model/gamma_store.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace setwright {

enum class SavedFileKind { ThreeDfx, Console, Alias };

// Line numbers count from 1.
struct FoundText {
    std::size_t line;
    std::string field;
    std::string text;
};

struct FoundTick {
    std::string field;
    bool checked;
};

struct FoundGamma {
    std::size_t line;
    GammaColour colour;
    std::string text;
};

struct SkippedLine {
    std::size_t line;
    std::string text;
    // Why a line the reader knows was refused; empty for a line it does not read at all.
    std::string reason = {};
};

struct SavedFileContent {
    SavedFileKind kind = SavedFileKind::Console;
    std::vector<FoundText> texts; // in file order; a later line for the same field wins
    // Alias files: every block's tick box, ticked when its block was found.
    std::vector<FoundTick> ticks;
    std::vector<FoundGamma> gamma;
    // Alias files: the lines that belong to no block, joined by CR LF (the text the player typed
    // in the custom-alias window); empty when there were none.
    std::string ownAliases;
    // Console files: lines that are neither a known setting, "exec alias.cfg", a comment nor
    // empty. (Other lines of a batch file are its own business and are not listed.) Every kind:
    // the lines whose value was refused because it would carry a second command.
    std::vector<SkippedLine> skipped;
};

// Larger files are refused: the program's files are a few kilobytes.
inline constexpr std::size_t kMaxSavedFileSize = std::size_t{1024} * 1024;

// Reads one file's bytes (Windows-1252, lines ended by CR LF or LF, a UTF-8 byte-order mark at the
// start passed over). Throws AppError, and reads nothing, for a file that is not text or holds
// none of the three kinds.
SavedFileContent readSavedFile(std::string_view bytes);

// Which lines of a file of that kind are the program's own: the 3dfx SET lines; the console
// block's setting lines in either spelling, its comment line and "exec alias.cfg"; every line of
// a whole alias block in either spelling. The others are the player's.
std::vector<bool> programLines(const std::vector<std::string_view>& lines, SavedFileKind kind);

} // namespace setwright
