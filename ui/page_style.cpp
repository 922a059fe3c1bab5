#include "ui/page_style.h"

#include <QApplication>
#include <QColor>
#include <QPainter>
#include <QStyleOption>
#include <algorithm>

namespace setwright::ui {
namespace {

const QColor kEdge(0x8c, 0x8c, 0x8c);
const QColor kFrontTab(0xec, 0xe9, 0xe2);
const QColor kTabUnderMouse(0xf6, 0xf2, 0xb8);
const QColor kHighlightedCaption(0x00, 0x00, 0x7f);
constexpr int kBackTabDrop = 2; // the tabs behind the front one start this much lower

// A tab's outline: the tabs behind the front one stand lower.
QRect tabOutline(const QStyleOptionTab& tab) {
    // sizeFromContents gives front and back tabs the same height; the difference exists only in
    // painting. setTop keeps the bottom where it is, so a rectangle 20 high at top 0 becomes 18
    // high at top 2 and still reaches the pane.
    QRect outline = tab.rect;
    if (!(tab.state & QStyle::State_Selected))
        outline.setTop(outline.top() + kBackTabDrop);
    return outline;
}

} // namespace

// The strips lie inside r, since right() and bottom() are its last column and row. An outline can
// therefore be filled first and edged afterwards without growing.
void drawEdges(QPainter& painter, const QRect& r, const QColor& colour, bool bottom) {
    painter.fillRect(QRect(r.left(), r.top(), r.width(), 1), colour);
    painter.fillRect(QRect(r.left(), r.top(), 1, r.height()), colour);
    painter.fillRect(QRect(r.right(), r.top(), 1, r.height()), colour);
    if (bottom)
        painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), colour);
}

int PageStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                           const QWidget* widget) const {
    // Qt adds these spaces to the caption's size before it calls sizeFromContents; without the
    // zeros the padding would count twice.
    switch (metric) {
    case PM_TabBarTabHSpace: // the padding is in the tab's size and outline instead
    case PM_TabBarTabVSpace:
    case PM_TabBarTabShiftHorizontal: // the front tab's caption does not move
    case PM_TabBarTabShiftVertical:
        return 0;
    default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

// This style must not become the application's own style: the call would then come straight back
// here and never end.
int PageStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                         QStyleHintReturn* returnData) const {
    // The application's hints (such as when hints show) hold here too.
    return QApplication::style()->styleHint(hint, option, widget, returnData);
}

QSize PageStyle::sizeFromContents(ContentsType type, const QStyleOption* option,
                                  const QSize& contents, const QWidget* widget) const {
    // The 2 is the left and right edge. A caption 50 wide with a padding of 6 makes a tab 64 wide;
    // the height ignores the contents.
    if (type == CT_TabBarTab)
        return {contents.width() + 2 * measures_.tabPadding + 2, measures_.tabHeight};
    return QProxyStyle::sizeFromContents(type, option, contents, widget);
}

QRect PageStyle::subElementRect(SubElement element, const QStyleOption* option,
                                const QWidget* widget) const {
    if (element == SE_TabWidgetTabPane || element == SE_TabWidgetTabContents) {
        if (const auto* frame = qstyleoption_cast<const QStyleOptionTabWidgetFrame*>(option)) {
            // The pane's top edge runs along the tabs' foot, under the front tab.
            const int top = std::max(0, frame->tabBarSize.height() - 1);
            // With a tab row 20 high in a widget 510 high, the pane starts at 19 and is 491 high,
            // sharing one pixel row with the tabs. The sum takes the tabs to be above the page.
            // Without a tab row, the max above keeps the top at 0 instead of -1.
            const QRect pane(0, top, frame->rect.width(), frame->rect.height() - top);
            if (element == SE_TabWidgetTabPane)
                return pane;
            // The extra pixel on each side is the pane's edge, which the page would otherwise
            // cover.
            return pane.marginsRemoved(measures_.pagePadding + QMargins(1, 1, 1, 1));
        }
    }
    return QProxyStyle::subElementRect(element, option, widget);
}

QRect PageStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                SubControl part, const QWidget* widget) const {
    if (control == CC_ComboBox) {
        // Inside a one-pixel edge: the text, a pixel from the edge, and the drop-down button at
        // the right.
        const QRect& r = option->rect;
        // For a box 60 wide and a button of 13, the text takes columns 2 to 45 and the button 46
        // to 58, leaving column 59 for the edge. visualRect mirrors both parts in a right-to-left
        // layout.
        const int button = measures_.dropDownWidth;
        switch (part) {
        case SC_ComboBoxFrame:
            return r;
        case SC_ComboBoxEditField:
            return visualRect(
                option->direction, r,
                QRect(r.left() + 2, r.top() + 1, r.width() - 3 - button, r.height() - 2));
        case SC_ComboBoxArrow:
            return visualRect(option->direction, r,
                              QRect(r.right() - button, r.top() + 1, button, r.height() - 2));
        default:
            break;
        }
    }
    return QProxyStyle::subControlRect(control, option, part, widget);
}

void PageStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                              QPainter* painter, const QWidget* widget) const {
    if (element == PE_FrameTabWidget) {
        // The fill covers the whole rectangle, so the edges have to come after it.
        painter->fillRect(option->rect, faceGrey());
        drawEdges(*painter, option->rect, kEdge, true);
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void PageStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                   QPainter* painter, const QWidget* widget) const {
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    if (control != CC_ScrollBar)
        return;
    // The thumb in a shade between the window colour and its text, under a light palette and a
    // dark one alike; darker still under the mouse or while dragged.
    const QRect thumb = proxy()->subControlRect(control, option, SC_ScrollBarSlider, widget);
    if (thumb.width() < 3 || thumb.height() < 3)
        return;
    const bool active = (option->activeSubControls & SC_ScrollBarSlider) &&
                        (option->state & (State_MouseOver | State_Sunken));
    const QColor window = option->palette.color(QPalette::Window);
    const QColor text = option->palette.color(QPalette::WindowText);
    const int part = active ? 65 : 50; // of a hundred, the text's share
    const auto mix = [part](int a, int b) { return (a * (100 - part) + b * part) / 100; };
    painter->fillRect(thumb.adjusted(1, 1, -1, -1),
                      QColor(mix(window.red(), text.red()), mix(window.green(), text.green()),
                             mix(window.blue(), text.blue())));
}

void PageStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                            const QWidget* widget) const {
    const auto* tab = qstyleoption_cast<const QStyleOptionTab*>(option);
    if (tab && element == CE_TabBarTabShape) {
        const QRect outline = tabOutline(*tab);
        QColor fill = (tab->state & State_Selected) ? kFrontTab : faceGrey();
        if (tab->state & State_MouseOver)
            fill = kTabUnderMouse;
        painter->fillRect(outline, fill);
        drawEdges(*painter, outline, kEdge, false);
        return;
    }
    if (tab && element == CE_TabBarTabLabel) {
        // The caption centred between the edges and the padding, dark blue under the mouse or
        // with the focus; with the focus a focus frame, as the application's style draws it,
        // inside the tab's edges and around the caption, in the padding (a frame inside the
        // caption's own place cut its first and last letters).
        QStyleOptionTab label(*tab);
        label.rect =
            tabOutline(*tab).adjusted(1 + measures_.tabPadding, 1, -1 - measures_.tabPadding, 0);
        label.palette.setColor(QPalette::WindowText,
                               (tab->state & (State_MouseOver | State_HasFocus))
                                   ? kHighlightedCaption
                                   : QColor(Qt::black));
        int alignment = Qt::AlignCenter | Qt::TextShowMnemonic;
        if (!proxy()->styleHint(SH_UnderlineShortcut, &label, widget))
            alignment |= Qt::TextHideMnemonic;
        proxy()->drawItemText(painter, label.rect, alignment, label.palette,
                              (tab->state & State_Enabled) != 0, tab->text, QPalette::WindowText);
        if (tab->state & State_HasFocus) {
            const int gap = std::max(1, measures_.tabPadding / 3);
            QStyleOptionFocusRect focus;
            focus.QStyleOption::operator=(label);
            // Tight above and below (a tab is little taller than its caption): from a pixel
            // under the top edge down to the tab's foot.
            focus.rect = tabOutline(*tab).adjusted(1 + gap, 2, -1 - gap, 0);
            proxy()->drawPrimitive(PE_FrameFocusRect, &focus, painter, widget);
        }
        return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

} // namespace setwright::ui
