#pragma once
// The program's own data files: the looping clip and the two icons.
#include "formats/avi_writer.h"
#include "formats/riff_builder.h"

namespace setwright::art {

inline constexpr int kClipWidth = 100;
inline constexpr int kClipHeight = 75;
inline constexpr int kClipFrames = 24;
inline constexpr std::uint32_t kClipMicroSecPerFrame = 100000;
inline constexpr Rgb kClipBackground{0, 92, 100}; // shown as black by the player

// Q2SKULL.avi: the emblem's wheel turning, its wings beating and its star glowing, in RLE8.
AviVideo makeClip();

enum class IconStyle {
    Program,  // setwright.ico: the emblem on its own
    Shortcut, // q2ico.ico: the emblem on a dark round badge
};
Bytes makeIcon(IconStyle style);

} // namespace setwright::art
