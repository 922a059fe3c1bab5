#pragma once
// The drop-down list of engines beside "Game spelling" on the console page.
#include "model/game_engine.h"

#include <QComboBox>
#include <QFont>
#include <QRect>

namespace setwright::ui {

// Where it stands, in layout pixels: below the tick box, clear of the captions on both sides.
inline constexpr QRect kEngineChoicePlace(260, 318, 145, 24);

// A list that cannot be typed in, one entry per engine in the order of kGameEngines, with its
// hint; the first (id 3.21) chosen.
QComboBox* makeEngineChoice(QWidget* panel, const QFont& font, const QRect& place);

GameEngine engineOfEntry(int index);
int entryOfEngine(GameEngine engine);

} // namespace setwright::ui
