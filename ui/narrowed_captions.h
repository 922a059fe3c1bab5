#pragma once
// Controls whose caption may be drawn narrowed: a caption wider than the place the layout gives it
// is drawn in the control's own font under a horizontal scale of the painter (the stretch of
// captionStretch()), instead of in a stretched font, which would be a font engine of its own.
// The control keeps its caption, font, place and behaviour; only the caption's drawing narrows.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>

class QStyleOptionButton;

namespace setwright::ui {

// A caption's width, whole pixels, when drawn at stretch.
int narrowedWidth(qreal width, int stretch);

class NarrowedLabel final : public QLabel {
public:
    using QLabel::QLabel;
    void setCaptionStretch(int stretch);
    int drawnStretch() const { return stretch_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int stretch_ = 100;
};

// Where the style draws a button's parts, for drawing its caption apart from the rest.
struct ButtonParts {
    QStyle::ControlElement whole;
    QStyle::ControlElement caption;
    QStyle::SubElement captionPlace;
    Qt::Alignment captionAlignment; // in the place, before the layout direction
    // Tick boxes and radio buttons ring their caption with the focus frame; a push button rings
    // its face (None).
    QStyle::SubElement focusAroundCaption;
};

// Draws button as the style does, with its caption narrowed to stretch.
void paintNarrowedButton(QAbstractButton& button, const QStyleOptionButton& option,
                         const ButtonParts& parts, int stretch);

// The focus frame the style rings a tick box's or radio button's caption with, around the caption
// as it is drawn at stretch.
QRect focusAroundCaption(const QAbstractButton& button, const QStyleOptionButton& option,
                         QStyle::SubElement focus, int stretch);

template <class Button, const ButtonParts& parts> class NarrowedButton : public Button {
public:
    using Button::Button;
    void setCaptionStretch(int stretch) {
        stretch_ = stretch;
        this->update();
    }
    int drawnStretch() const { return stretch_; }
    // Where the style's focus frame lies around the caption as drawn (tick boxes and radio
    // buttons).
    QRect captionFrame(const QStyleOptionButton& option) const {
        return focusAroundCaption(*this, option, parts.focusAroundCaption, stretch_);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        if (stretch_ == 100) {
            Button::paintEvent(event);
            return;
        }
        QStyleOptionButton option;
        this->initStyleOption(&option);
        paintNarrowedButton(*this, option, parts, stretch_);
    }

private:
    int stretch_ = 100;
};

inline constexpr ButtonParts kTickBoxParts{QStyle::CE_CheckBox, QStyle::CE_CheckBoxLabel,
                                           QStyle::SE_CheckBoxContents, Qt::AlignLeft,
                                           QStyle::SE_CheckBoxFocusRect};
inline constexpr ButtonParts kRadioButtonParts{QStyle::CE_RadioButton, QStyle::CE_RadioButtonLabel,
                                               QStyle::SE_RadioButtonContents, Qt::AlignLeft,
                                               QStyle::SE_RadioButtonFocusRect};
inline constexpr ButtonParts kPushButtonParts{QStyle::CE_PushButton, QStyle::CE_PushButtonLabel,
                                              QStyle::SE_PushButtonContents, Qt::AlignHCenter,
                                              QStyle::SE_CustomBase};

using NarrowedTickBox = NarrowedButton<QCheckBox, kTickBoxParts>;
using NarrowedRadioButton = NarrowedButton<QRadioButton, kRadioButtonParts>;
using NarrowedPushButton = NarrowedButton<QPushButton, kPushButtonParts>;

// The edit part of a choice box. At rest (without the focus, nothing selected, its text within
// its place) it draws its text narrowed; from the first time it is edited, or shows a text that
// would not fit narrowed, it lays its text out in the stretched font instead, as a line edit
// places its cursor and selection in the font it lays out.
class NarrowedLineEdit final : public QLineEdit {
public:
    explicit NarrowedLineEdit(QWidget* parent);
    // stretched: the font at stretch, taken when the edit stops drawing narrowed.
    void setCaptionStretch(int stretch, const QFont& stretched);
    // 100 once the edit lays its text out in the stretched font.
    int drawnStretch() const { return stretch_; }

protected:
    void focusInEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool drawsNarrowed() const;
    void leaveNarrowedDrawingUnlessAtRest();
    QRect textPlace() const;

    int stretch_ = 100;
    QFont stretched_;
};

} // namespace setwright::ui
