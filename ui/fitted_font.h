#pragma once
// Narrowing a stand-in font so that a caption keeps to the place the layout gives it.
#include <QFont>
#include <QString>

namespace setwright::ui {

// The font, narrowed to one of a few shared stretches where the caption drawn in it would be
// wider than room pixels; unchanged (at full stretch) where it fits.
QFont fittedFont(QFont font, const QString& caption, int room);

} // namespace setwright::ui
