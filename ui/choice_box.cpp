#include "ui/choice_box.h"

#include "model/option_catalogue.h"
#include "ui/choice_box_accessible.h"
#include "ui/fitted_font.h"
#include "ui/narrowed_captions.h"
#include "ui/own_colours.h"
#include "ui/page_style.h"
#include "ui/text_codec.h"
#include "ui/typing_limit.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QEvent>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <algorithm>
#include <utility>

namespace setwright::ui {
namespace {

const QColor kEdge(0x7a, 0x7a, 0x7a);
const QColor kHoverEdge(Qt::black);
const QColor kFocusEdge(0x00, 0x00, 0x80);
const QColor kHoverButton(0xe5, 0xf1, 0xfb);
const QColor kFocusButton(0xcc, 0xe4, 0xf7);
const QColor kDisabledArrow(0x6d, 0x6d, 0x6d);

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
    int widestWidth = metrics.horizontalAdvance(widest);
    for (auto choice : definition.choices) {
        QString text = fromAnsi(choice);
        const int width = metrics.horizontalAdvance(text);
        if (width > widestWidth) {
            widest = std::move(text);
            widestWidth = width;
        }
    }
    // The edit draws its text narrowed in the box's font; the drop-down list takes the stretched
    // font, as does the edit once it is edited.
    const int stretch = captionStretch(box.font(), widest, room);
    const QFont stretched = stretchedFont(box.font(), stretch);
    auto* lineEdit = static_cast<NarrowedLineEdit*>(box.lineEdit());
    // Its own font, its stretch included, so that the box's stretch does not reach it.
    QFont own = box.font();
    own.setStretch(own.stretch());
    lineEdit->setFont(own);
    box.setFont(stretched);
    lineEdit->setCaptionStretch(stretch, stretched);
}

} // namespace

void ChoiceBox::showPopup() {
    listNeeded_ = true;
    if (styleChanged_) {
        styleChanged_ = false;
        QEvent change(QEvent::StyleChange);
        QComboBox::changeEvent(&change);
    }
    if (fontChanged_) {
        fontChanged_ = false;
        QEvent change(QEvent::FontChange);
        QComboBox::changeEvent(&change);
    }
    widenListToItsChoices();
    QComboBox::showPopup();
    highlightShownChoice();
}

void ChoiceBox::highlightShownChoice() {
    // The box's text is typed or set, not picked, so its current item is still the first one;
    // the list marks the choice the box shows instead (a default such as
    // "gl_linear_mipmap_nearest " differs from its choice only by a trailing blank), or none.
    const QString shown = currentText();
    int match = findText(shown, Qt::MatchExactly);
    if (match < 0)
        match = findText(shown.trimmed(), Qt::MatchExactly);
    QAbstractItemView* list = view();
    if (match < 0) {
        list->clearSelection();
        list->setCurrentIndex(QModelIndex());
        return;
    }
    const QModelIndex item = model()->index(match, modelColumn(), rootModelIndex());
    list->setCurrentIndex(item);
    list->scrollTo(item, QAbstractItemView::PositionAtCenter);
}

void ChoiceBox::widenListToItsChoices() {
    // The list is as wide as the box unless told otherwise, and the view elides what does not
    // fit: every choice showed as "..." in the narrow boxes. It is made as wide as its widest
    // item as the view draws it (the text between the item's margins), plus the scroll bar when
    // not every item shows at once, plus the view's frame.
    QAbstractItemView* list = view();
    // The items are drawn in the box's font, as on Windows. The list's window takes the box's
    // colours (its edge a shade of the white field); the list itself and its scroll bar keep the
    // application's.
    list->setFont(font());
    list->setPalette(applicationColours(list));
    // Its scroll bar in the box's look, whose thumb stands out from the groove (the desktop's
    // own, nearly white on light grey, hardly showed).
    if (QScrollBar* bar = list->verticalScrollBar(); bar->style() != style())
        bar->setStyle(style());
    const QFontMetrics metrics(list->font());
    int widest = 0;
    for (int i = 0; i < count(); ++i)
        widest = std::max(widest, metrics.horizontalAdvance(itemText(i)));
    const int itemMargins =
        2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1);
    int width = std::max(widest + itemMargins, list->sizeHintForColumn(0)) + 2 * list->frameWidth();
    if (count() > maxVisibleItems())
        width += list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr,
                                            list->verticalScrollBar());
    list->setMinimumWidth(width);
}

void ChoiceBox::changeEvent(QEvent* event) {
    const QEvent::Type type = event->type();
    if ((type == QEvent::FontChange || type == QEvent::StyleChange) && !listNeeded_) {
        (type == QEvent::FontChange ? fontChanged_ : styleChanged_) = true;
        QWidget::changeEvent(event); // repaint and size as for any widget
        return;
    }
    QComboBox::changeEvent(event);
}

void ChoiceBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect field = rect();
    // Its own colours whatever the desktop's: white (light grey when disabled) in a grey edge, the
    // edge black under the mouse and navy with the focus, the drop-down button tinted blue.
    const bool enabled = isEnabled();
    const bool focused = enabled && hasFocus();
    const bool hovered = enabled && underMouse();
    painter.fillRect(field, enabled ? QColor(Qt::white) : QColor(kDisabledWhiteField));
    drawEdges(painter, field, focused ? kFocusEdge : hovered ? kHoverEdge : kEdge, true);

    QStyleOptionComboBox option;
    initStyleOption(&option);
    // The drop-down button: grey, with a lighter edge at its left.
    const QRect button =
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, this);
    painter.fillRect(button, focused ? kFocusButton : hovered ? kHoverButton : faceGrey());
    painter.fillRect(QRect(button.left(), button.top(), 1, button.height()),
                     QColor(0xa0, 0xa0, 0xa0));
    // The arrow is centred in the button, right of its edge; its rows narrow by two pixels from
    // the full width down to a point.
    const int left = button.left() + 1 + (button.width() - 1 - arrow_.width()) / 2;
    const int top = button.top() + (button.height() - arrow_.height()) / 2;
    for (int row = 0; row < arrow_.height(); ++row) {
        const int inset =
            arrow_.height() > 1 ? row * (arrow_.width() - 1) / (2 * (arrow_.height() - 1)) : 0;
        painter.fillRect(left + inset, top + row, arrow_.width() - 2 * inset, 1,
                         enabled ? QColor(Qt::black) : kDisabledArrow);
    }
}

ChoiceBox* makeChoiceBox(QWidget* parent, QStyle& look, const FieldDefinition* definition,
                         const QFont& font, const QRect& place, QSize arrow,
                         QCompleter& placeholder) {
    useChoiceBoxAccessibility();
    auto* box = new ChoiceBox(parent, arrow);
    box->setAttribute(Qt::WA_Hover); // its edge changes under the mouse
    box->setStyle(&look);            // before the line edit, which is placed by it
    // Editable through a line edit given to it: setEditable() would also build the drop-down
    // list now and a completer thrown away at once.
    auto* edit = new NarrowedLineEdit(box);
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
            box->setValidator(new TypingLimit(definition->typingLimit, edit));
        box->setEditText(fromAnsi(definition->defaultText));
    }
    box->setFont(font);
    box->setGeometry(place);
    if (definition)
        fitChoiceBoxFont(*box, *definition);
    return box;
}

} // namespace setwright::ui
