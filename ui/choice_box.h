#pragma once
// The main window's choice boxes: an editable text with a drop-down list of offered choices and a
// typing limit that holds only for typed text.
#include <QComboBox>
#include <QFont>
#include <QRect>
#include <QSize>

class QCompleter;
class QStyle;

namespace setwright {
struct FieldDefinition;
}

namespace setwright::ui {

// A choice box whose drop-down list is built when it first drops down. QComboBox builds the list
// at its first font or style change to hand them to it; here such a change before the list exists
// is kept until the list is needed (the list, a window of its own, takes the box's font anyway,
// and is made in the box's style).
// Its list is wide enough for every choice, never narrower than the box.
// It draws itself: a white field in a one-pixel grey edge with a slim grey drop-down button at the
// right and a black arrow drawn pixel row by pixel row (a picture would be read through an image
// plugin, whose loading at the first paint cost the start-up several milliseconds). Where its parts
// lie is told by the style it is given (the pages' look).
class ChoiceBox final : public QComboBox {
public:
    // arrow: the arrow's size, 7 x 4 at 96 dpi.
    ChoiceBox(QWidget* parent, QSize arrow) : QComboBox(parent), arrow_(arrow) {}

    void showPopup() override;

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void widenListToItsChoices();
    void highlightShownChoice();

    QSize arrow_;
    bool listNeeded_ = false;
    bool fontChanged_ = false;
    bool styleChanged_ = false;
};

// A choice box on parent at place in the given look, with the field's choices, default and typing
// limit (none without a definition), its font narrowed where the widest of its texts would not
// fit. placeholder is lent to the box while it is made editable and is not kept.
ChoiceBox* makeChoiceBox(QWidget* parent, QStyle& look, const FieldDefinition* definition,
                         const QFont& font, const QRect& place, QSize arrow,
                         QCompleter& placeholder);

} // namespace setwright::ui
