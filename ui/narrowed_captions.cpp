#include "ui/narrowed_captions.h"

#include <QFocusEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStyleOptionFrame>
#include <QStylePainter>
#include <QTextDocument>
#include <algorithm>
#include <cmath>

namespace setwright::ui {
namespace {

// Runs draw with painter narrowed to stretch, handing it the rectangle that the narrowing maps
// onto place: a caption aligned in that rectangle keeps its side (or the centre) of place.
template <class Draw>
void drawNarrowed(QPainter& painter, const QRect& place, Qt::Alignment alignment, int stretch,
                  const Draw& draw) {
    const qreal scale = stretch / 100.0;
    const int width = static_cast<int>(std::ceil(place.width() / scale));
    qreal left = place.left();
    if (alignment & Qt::AlignRight)
        left += place.width() - width * scale;
    else if (alignment & Qt::AlignHCenter)
        left += (place.width() - width * scale) / 2;
    painter.save();
    painter.translate(left, 0);
    painter.scale(scale, 1);
    draw(QRect(0, place.top(), width, place.height()));
    painter.restore();
}

} // namespace

int narrowedWidth(qreal width, int stretch) {
    return static_cast<int>(std::lround(width * stretch / 100.0));
}

// Around a narrowed caption, the frame is asked for with the control widened by the caption's
// full width on the side its caption runs to (so that nothing of it is cut off), then narrowed on
// that side.
QRect focusAroundCaption(const QAbstractButton& button, const QStyleOptionButton& option,
                         QStyle::SubElement focus, int stretch) {
    if (stretch == 100)
        return button.style()->subElementRect(focus, &option, &button);
    const int fullWidth = option.fontMetrics.horizontalAdvance(option.text);
    const bool rightToLeft = option.direction == Qt::RightToLeft;
    QStyleOptionButton widened = option;
    widened.rect.adjust(rightToLeft ? -fullWidth : 0, 0, rightToLeft ? 0 : fullWidth, 0);
    QRect ring = button.style()->subElementRect(focus, &widened, &button);
    const int narrowing = fullWidth - narrowedWidth(fullWidth, stretch);
    if (rightToLeft)
        ring.setLeft(ring.left() + narrowing);
    else
        ring.setRight(ring.right() - narrowing);
    return ring & option.rect;
}

void NarrowedLabel::setCaptionStretch(int stretch) {
    stretch_ = stretch;
    update();
}

void NarrowedLabel::paintEvent(QPaintEvent* event) {
    const bool plain = textFormat() == Qt::PlainText ||
                       (textFormat() == Qt::AutoText && !Qt::mightBeRichText(text()));
    if (stretch_ == 100 || !plain || !pixmap().isNull()) {
        QLabel::paintEvent(event);
        return;
    }
    // As a label draws a plain caption, in the narrowed painter.
    QPainter painter(this);
    drawFrame(&painter);
    const int edge = margin();
    const QRect place = contentsRect().adjusted(edge, edge, -edge, -edge);
    const Qt::LayoutDirection direction =
        text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
    const Qt::Alignment alignment = QStyle::visualAlignment(direction, this->alignment());
    int flags = int(alignment) | (direction == Qt::LeftToRight ? Qt::TextForceLeftToRight
                                                               : Qt::TextForceRightToLeft);
    // A label tied to a field underlines its shortcut letter, as a label does.
    if (buddy() && text().contains(QLatin1Char('&'))) {
        flags |= Qt::TextShowMnemonic;
        if (!style()->styleHint(QStyle::SH_UnderlineShortcut, nullptr, this))
            flags |= Qt::TextHideMnemonic;
    }
    drawNarrowed(painter, place, alignment, stretch_, [&](const QRect& narrowedPlace) {
        style()->drawItemText(&painter, narrowedPlace, flags, palette(), isEnabled(), text(),
                              foregroundRole());
    });
}

void paintNarrowedButton(QAbstractButton& button, const QStyleOptionButton& option,
                         const ButtonParts& parts, int stretch) {
    QStylePainter painter(&button);
    // The button as the style draws it without its caption (and, where the focus frame rings
    // the caption, without the frame); then the caption in its place, narrowed.
    const bool ringsCaption = parts.focusAroundCaption != QStyle::SE_CustomBase;
    QStyleOptionButton rest = option;
    rest.text.clear();
    if (ringsCaption)
        rest.state &= ~QStyle::State_HasFocus;
    painter.drawControl(parts.whole, rest);

    const QRect place = button.style()->subElementRect(parts.captionPlace, &option, &button);
    QStyleOptionButton caption = option;
    drawNarrowed(painter, place, QStyle::visualAlignment(option.direction, parts.captionAlignment),
                 stretch, [&](const QRect& narrowedPlace) {
                     caption.rect = narrowedPlace;
                     painter.drawControl(parts.caption, caption);
                 });

    if (ringsCaption && (option.state & QStyle::State_HasFocus)) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(option);
        focus.rect = focusAroundCaption(button, option, parts.focusAroundCaption, stretch);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

NarrowedLineEdit::NarrowedLineEdit(QWidget* parent) : QLineEdit(parent) {
    connect(this, &QLineEdit::textChanged, this, [this] { leaveNarrowedDrawingUnlessAtRest(); });
    connect(this, &QLineEdit::selectionChanged, this,
            [this] { leaveNarrowedDrawingUnlessAtRest(); });
}

void NarrowedLineEdit::setCaptionStretch(int stretch, const QFont& stretched) {
    stretch_ = stretch;
    stretched_ = stretched;
    leaveNarrowedDrawingUnlessAtRest();
    update();
}

void NarrowedLineEdit::focusInEvent(QFocusEvent* event) {
    // Typing places the cursor by the text's layout: from now on the text is laid out in the
    // stretched font.
    if (stretch_ != 100) {
        stretch_ = 100;
        setFont(stretched_);
    }
    QLineEdit::focusInEvent(event);
}

QRect NarrowedLineEdit::textPlace() const {
    // Where a line edit places a text that fits: inside its contents and text margins, two
    // pixels in at either side, centred vertically.
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    const QRect contents = style()
                               ->subElementRect(QStyle::SE_LineEditContents, &panel, this)
                               .marginsRemoved(textMargins());
    const QFontMetrics metrics = fontMetrics();
    const int height = std::max(metrics.boundingRect(displayText()).height(), metrics.height());
    constexpr int kSideMargin = 2;
    return {contents.x() + kSideMargin, contents.y() + (contents.height() - height + 1) / 2,
            contents.width() - 2 * kSideMargin, height};
}

bool NarrowedLineEdit::drawsNarrowed() const {
    if (stretch_ == 100 || hasFocus() || hasSelectedText() ||
        (alignment() & Qt::AlignHorizontal_Mask) != Qt::AlignLeft)
        return false;
    const QFontMetricsF metrics(font());
    const qreal bearings =
        std::max(0.0, -metrics.minLeftBearing()) + std::max(0.0, -metrics.minRightBearing());
    const qreal width = metrics.horizontalAdvance(displayText()) * stretch_ / 100.0;
    return width + 1 + bearings <= textPlace().width();
}

void NarrowedLineEdit::leaveNarrowedDrawingUnlessAtRest() {
    if (stretch_ == 100 || drawsNarrowed() || hasFocus())
        return;
    stretch_ = 100;
    setFont(stretched_);
}

void NarrowedLineEdit::paintEvent(QPaintEvent* event) {
    if (!drawsNarrowed()) {
        QLineEdit::paintEvent(event);
        return;
    }
    QPainter painter(this);
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
    const QRect contents = style()
                               ->subElementRect(QStyle::SE_LineEditContents, &panel, this)
                               .marginsRemoved(textMargins());
    painter.setClipRect(contents);
    const QRect place = textPlace();
    const QFontMetrics metrics = fontMetrics();
    painter.setFont(font());
    painter.setPen(palette().text().color());
    drawNarrowed(painter, place, Qt::AlignLeft, stretch_, [&](const QRect& narrowedPlace) {
        // A text that fits starts past the font's widest overhang to the left.
        const int overhang = std::max(0, -metrics.minLeftBearing());
        painter.drawText(QPoint(narrowedPlace.left() + overhang, place.top() + metrics.ascent()),
                         displayText());
    });
}

} // namespace setwright::ui
