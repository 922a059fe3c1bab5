#pragma once
// Saving a block into a file the player already has, keeping the player's own lines.
#include "reader/saved_file.h"

#include <string>
#include <string_view>

namespace setwright {

// Whether the file holds a line of the player's own (not empty, not one of the program's lines
// for that kind), or a command of the player's own after one of the program's settings on its
// line ("set fov 100; exec mybinds.cfg", "SET SST_GRXCLK=57 & CALL MYDRV.BAT"). False for bytes
// that are not text.
bool holdsPlayerLines(std::string_view oldBytes, SavedFileKind kind);

// The old file with the program's own lines replaced by blockText: the block stands where the
// first of them stood (at the end when there was none), every other line stays in place with its
// own line break, and a DOS end-of-file mark stays last. A command of the player's own after one of
// the program's settings on the same line stays too, on a line of its own (with that line's line
// break) where the setting stood. Throws AppError for bytes that are not
// text or are too large for a settings file.
std::string mergedFileText(std::string_view oldBytes, std::string_view blockText,
                           SavedFileKind kind);

} // namespace setwright
