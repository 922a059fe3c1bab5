#pragma once
// Opening the animation clip from its file: the file is read as any file the player names (a
// regular file only, up to the clip's size limit), then taken apart by formats/avi_clip.h.
#include "formats/avi_clip.h"

#include <filesystem>

namespace setwright {

// The clip in `file`. Throws AppError(kCannotOpenAvi) when the file is missing, not a regular
// file, larger than AviClip::kMaxFileBytes, unreadable, or not a clip the player plays.
AviClip readClipFile(const std::filesystem::path& file);

} // namespace setwright
