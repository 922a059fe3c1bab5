/*
 * Builds the list of engines and converts between list positions and engines. It all rests on
 * entry i of the list being kGameEngines[i], so the list must not be sorted or given extra
 * entries.
 */
#include "ui/engine_choice.h"

#include "ui/own_colours.h"
#include "ui/text_codec.h"

namespace setwright::ui {

QComboBox* makeEngineChoice(QWidget* panel, const QFont& font, const QRect& place) {
    auto* box = new QComboBox(panel);
    box->setObjectName(QStringLiteral("ComboBox37"));
    box->setEditable(false);
    box->setFont(font);
    // The first entry added to the empty box becomes the current one, so no choice is set here.
    for (const GameEngineName& engine : kGameEngines)
        box->addItem(fromAnsi(engine.caption));
    box->setGeometry(place);
    // The application's colours, not the black of the panel it stands on.
    box->setPalette(applicationColours(box));
    box->setToolTip(QStringLiteral("The engine the game runs on: the settings, aliases and "
                                   "shortcuts are written for it (ticks Game spelling)"));
    box->setAccessibleName(QStringLiteral("Engine"));
    return box;
}

GameEngine engineOfEntry(int index) {
    // A combo box reports -1 when nothing is chosen.
    if (index < 0 || index >= static_cast<int>(kGameEngines.size()))
        return kDefaultGameEngine;
    return kGameEngines[static_cast<std::size_t>(index)].engine;
}

int entryOfEngine(GameEngine engine) {
    for (std::size_t i = 0; i < kGameEngines.size(); ++i)
        if (kGameEngines[i].engine == engine)
            return static_cast<int>(i);
    // An engine that is not in the table is shown as the first entry.
    return 0;
}

} // namespace setwright::ui
