// The engine choice beside "Game spelling": the drop-down, its stored value, and the list of
// settings the chosen engine ignores.
#include "actions/stored_state.h"
#include "generators/engine_profiles.h"
#include "ui/engine_choice.h"
#include "ui/main_window.h"
#include "ui/scaling.h"
#include "ui/text_codec.h"

#include <QCheckBox>
#include <QComboBox>

namespace setwright::ui {

std::optional<GameEngine> TForm1::gameEngine() const {
    if (consoleSpelling() == ConsoleSpelling::Program)
        return std::nullopt;
    if (ComboBox37 != nullptr)
        return engineOfEntry(ComboBox37->currentIndex());
    // Until the page is built there is no drop-down to ask: the stored engine answers, or the
    // default when none is stored.
    return storedEngine_.value_or(kDefaultGameEngine);
}

void TForm1::makeEngineChoiceBeside(QAbstractButton* gameSpellingBox) {
    const Scale scale(scale_);
    const QRect place = kEngineChoicePlace;
    ComboBox37 = makeEngineChoice(gameSpellingBox->parentWidget(), scale.font(kWindowFontPixels),
                                  scale.rect(place.x(), place.y(), place.width(), place.height()));
    // Selecting an entry in code does not emit activated, so showing the stored engine never
    // writes it back.
    ComboBox37->setCurrentIndex(entryOfEngine(storedEngine_.value_or(kDefaultGameEngine)));
    ComboBox37->installEventFilter(this); // its hint shows as the page's others do
    controls_.emplace("ComboBox37", ComboBox37);
    connect(ComboBox37, &QComboBox::activated, this, &TForm1::ComboBox37Change);
}

void TForm1::showStoredEngine() {
    // Kept even without a drop-down, because makeEngineChoiceBeside() takes its initial selection
    // from here.
    storedEngine_ = stored_.storedGameEngine();
    if (ComboBox37)
        ComboBox37->setCurrentIndex(entryOfEngine(storedEngine_.value_or(kDefaultGameEngine)));
}

void TForm1::ComboBox37Change() {
    run([this] {
        const GameEngine engine = engineOfEntry(ComboBox37->currentIndex());
        stored_.storeGameEngine(engine);
        // Updated only after the store succeeds; if that throws, the old value stays and the tick
        // box is left alone.
        storedEngine_ = engine;
        // An engine is written for in the game's spelling.
        if (CheckBox21 && !CheckBox21->isChecked()) {
            CheckBox21->setChecked(true);
            stored_.storeGameSpelling(true);
        }
    });
}

void TForm1::noteIgnoredSettings(GameEngine engine) {
    // insert() reports false for an engine already in the set, so pressing Button3 again shows
    // nothing more for it.
    if (!ignoredShown_.insert(engine).second)
        return;
    std::string text = ignoredSettingsText(engine);
    // The text must begin with a to z: 's' (115) becomes 115 - 97 + 65 = 83, 'S'.
    text[0] = static_cast<char>(text[0] - 'a' + 'A');
    dialogs_.showPlainMessage(this, fromAnsi(text));
}

} // namespace setwright::ui
