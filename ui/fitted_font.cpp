#include "ui/fitted_font.h"

#include <QFontMetrics>
#include <algorithm>
#include <array>

namespace setwright::ui {
namespace {

// The window's fonts stand in for a narrow bitmap font; where the stand-in draws a caption wider
// than the layout gives it, the font is narrowed so that the caption fits its place.
// Captions are narrowed only to a few shared stretches: every distinct stretch of a font is a font
// engine of its own, and loading one costs a full font match, so captions that share a stretch
// share its engine. The chosen stretch is the widest of these at which the caption fits (the
// narrowest if none does). The caption's width shrinks almost in proportion to the stretch, so
// the search starts at the stretch its exact width at full stretch points to and normally loads
// only the engine the caption is then drawn with.
constexpr std::array kSharedStretches{92, 84, 76, 68, 60};

} // namespace

QFont fittedFont(QFont font, const QString& caption, int room) {
    if (caption.isEmpty() || room <= 0)
        return font;
    // A caption that fits keeps an explicit full stretch, as it always has (for a condensed
    // stand-in face that is a little wider than the face's own width).
    font.setStretch(QFont::Unstretched);
    if (QFontMetrics(font).horizontalAdvance(caption) <= room)
        return font;
    // Whole-pixel widths are rounded: the caption fits while its exact width is below room + 0.5.
    const qreal fullWidth = QFontMetricsF(font).horizontalAdvance(caption);
    auto candidate =
        std::find_if(kSharedStretches.begin(), kSharedStretches.end() - 1,
                     [&](int stretch) { return fullWidth * stretch <= (room + 0.5) * 100; });
    for (; candidate != kSharedStretches.end() - 1; ++candidate) {
        font.setStretch(*candidate);
        if (QFontMetrics(font).horizontalAdvance(caption) <= room)
            return font;
    }
    font.setStretch(kSharedStretches.back());
    return font;
}

} // namespace setwright::ui
