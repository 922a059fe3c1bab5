#pragma once
// The pages' tick boxes and radio buttons with a focus and hover look that shows on the black
// page: a frame around the caption in the caption's own colour with the focus, in a darker shade
// of it under the mouse. The desktop style's own marks are drawn in its selection colour, which
// hardly shows on black.
#include <QCheckBox>
#include <QPainter>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

namespace setwright::ui {

// Button: a NarrowedTickBox or NarrowedRadioButton (narrowed_captions.h).
template <class Button> class MarkedButton final : public Button {
public:
    MarkedButton(const QString& caption, QWidget* parent) : Button(caption, parent) {
        this->setAttribute(Qt::WA_Hover); // repainted as the mouse comes and goes
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        Button::paintEvent(event);
        const bool focused = this->hasFocus();
        if (!this->isEnabled() || (!focused && !this->underMouse()))
            return;
        QStyleOptionButton option;
        this->initStyleOption(&option);
        // Around the caption as it is drawn, narrowed or not.
        const QRect frame =
            this->captionFrame(option).intersected(this->rect().adjusted(0, 0, -1, -1));
        QColor colour = this->palette().color(QPalette::ButtonText);
        if (!focused)
            colour = colour.darker(200);
        QPainter painter(this);
        painter.setPen(colour);
        painter.drawRect(frame);
    }
};

} // namespace setwright::ui
