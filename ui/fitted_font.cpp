#include "ui/fitted_font.h"

#include <QFontMetrics>
#include <algorithm>
#include <array>

namespace setwright::ui {
namespace {

// The window's fonts stand in for a narrow bitmap font; where the stand-in draws a caption wider
// than the layout gives it, the caption is narrowed so that it fits its place: drawn in its own
// font under a horizontal scale of the painter (see narrowed_captions.h), not in a stretched font,
// as every distinct stretch of a font is a font engine of its own and loading one costs a full
// font match. Captions are narrowed to a few shared stretches, so that narrowed captions look
// alike; the chosen stretch is the widest of these at which the caption fits (the narrowest if
// none does). A caption's width under the scale is its exact width times the stretch.
constexpr std::array kSharedStretches{92, 84, 76, 68, 60};

} // namespace

int captionStretch(const QFont& font, const QString& caption, int room) {
    if (caption.isEmpty() || room <= 0 || QFontMetrics(font).horizontalAdvance(caption) <= room)
        return 100;
    // Whole-pixel widths are rounded: the caption fits while its exact width is below room + 0.5.
    const qreal fullWidth = QFontMetricsF(font).horizontalAdvance(caption);
    const auto fitting =
        std::find_if(kSharedStretches.begin(), kSharedStretches.end() - 1,
                     [&](int stretch) { return fullWidth * stretch <= (room + 0.5) * 100; });
    return *fitting;
}

QFont stretchedFont(QFont font, int stretch) {
    if (stretch != 100)
        font.setStretch(stretch);
    return font;
}

} // namespace setwright::ui
