#pragma once
// Drive c: of the program's own layout (no WINEPREFIX): SETWRIGHT_HOME/drive_c, reached through
// dosdevices/c:, with the program's data files in games/Tobrix/, the install folder that the
// first-start question offers, as an installer would put them.
#include "platform/host_paths.h"

namespace setwright {

// Makes sure drive c: holds the data files: a missing drive_c is built whole beside
// its place and renamed into it, so that no interruption leaves a drive_c without them; a
// games/Tobrix/ folder of our own missing one of its files (or holding it empty) gets it again,
// written whole. A drive_c without games/Tobrix/ is the player's and is left alone. Throws
// AppError when something cannot be made.
void ensureOwnDriveC(const HostLayout& layout);

} // namespace setwright
