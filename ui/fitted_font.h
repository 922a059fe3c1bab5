#pragma once
// Narrowing a stand-in font's caption so that it keeps to the place the layout gives it.
#include <QFont>
#include <QString>

namespace setwright::ui {

// The stretch (in percent of font's width) a caption is drawn at so that it is at most room
// pixels wide: 100 where it fits in font as it is, otherwise one of a few shared stretches.
// Measured in font alone: no font engine of another stretch is loaded.
int captionStretch(const QFont& font, const QString& caption, int room);

// font at that stretch, for text that is laid out rather than drawn under a scale (a choice box
// being edited and its drop-down list).
QFont stretchedFont(QFont font, int stretch);

} // namespace setwright::ui
