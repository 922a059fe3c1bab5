#include "ui/choice_box.h"

#include "model/option_catalogue.h"
#include "ui/fitted_font.h"
#include "ui/text_codec.h"

#include <QCompleter>
#include <QEvent>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QValidator>

namespace setwright::ui {
namespace {

// The typing limit of a choice box: only typed text is held to it, so that a picked choice longer
// than the limit (ComboBox10 offers "0 " with a limit of 1) still shows in full.
class TypingLimit final : public QValidator {
public:
    TypingLimit(int limit, QObject* parent) : QValidator(parent), limit_(limit) {}
    State validate(QString& input, int&) const override {
        return input.size() <= limit_ ? Acceptable : Invalid;
    }

private:
    int limit_;
};

// The widest text the box offers or starts with fits into its edit part.
void fitChoiceBoxFont(QComboBox& box, const FieldDefinition& definition) {
    QStyleOptionComboBox option;
    option.initFrom(&box);
    option.editable = true;
    option.frame = true;
    const QRect edit = box.style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                   QStyle::SC_ComboBoxEditField, &box);
    const int room = edit.width() - 6; // the edit's own margins and the cursor
    const QFontMetrics metrics(box.font());
    QString widest = fromAnsi(definition.defaultText);
    for (auto choice : definition.choices)
        if (metrics.horizontalAdvance(fromAnsi(choice)) > metrics.horizontalAdvance(widest))
            widest = fromAnsi(choice);
    box.setFont(fittedFont(box.font(), widest, room));
    box.lineEdit()->setFont(box.font());
}

} // namespace

void ChoiceBox::showPopup() {
    listNeeded_ = true;
    if (fontChanged_) {
        fontChanged_ = false;
        QEvent change(QEvent::FontChange);
        QComboBox::changeEvent(&change);
    }
    QComboBox::showPopup();
}

void ChoiceBox::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange && !listNeeded_) {
        fontChanged_ = true;
        QWidget::changeEvent(event); // repaint and size as for any widget
        return;
    }
    QComboBox::changeEvent(event);
}

void ChoiceBox::paintEvent(QPaintEvent* event) {
    QComboBox::paintEvent(event);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // The arrow is centred in the drop-down button, right of the button's one-pixel edge;
    // its rows narrow by two pixels from the full width down to a point.
    const QRect button =
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, this);
    const int left = button.left() + 1 + (button.width() - 1 - arrow_.width()) / 2;
    const int top = button.top() + (button.height() - arrow_.height()) / 2;
    QPainter painter(this);
    for (int row = 0; row < arrow_.height(); ++row) {
        const int inset =
            arrow_.height() > 1 ? row * (arrow_.width() - 1) / (2 * (arrow_.height() - 1)) : 0;
        painter.fillRect(left + inset, top + row, arrow_.width() - 2 * inset, 1, Qt::black);
    }
}

ChoiceBox* makeChoiceBox(QWidget* parent, const FieldDefinition* definition, const QFont& font,
                         const QRect& place, QSize arrow, QCompleter& placeholder) {
    auto* box = new ChoiceBox(parent, arrow);
    // Editable through a line edit given to it: setEditable() would also build the drop-down
    // list now and a completer thrown away at once.
    auto* edit = new QLineEdit(box);
    edit->setPalette(box->palette());
    edit->setCompleter(&placeholder); // keeps the box from making a completer of its own
    box->setLineEdit(edit);
    box->setCompleter(nullptr); // typed text stays exactly as typed
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setMaxVisibleItems(8);
    if (definition) {
        for (auto choice : definition->choices)
            box->addItem(fromAnsi(choice));
        if (definition->typingLimit > 0)
            box->setValidator(new TypingLimit(definition->typingLimit, box));
        box->setEditText(fromAnsi(definition->defaultText));
    }
    box->setFont(font);
    box->setGeometry(place);
    if (definition)
        fitChoiceBoxFont(*box, *definition);
    return box;
}

} // namespace setwright::ui
