#pragma once
// The look of the main window's page control and choice boxes, given by a style of its own
// instead of a style sheet (a style sheet restyles every control under it and looks its rules up
// on every call): square tabs with a one-pixel grey edge and no bottom edge, the front tab lighter
// and two pixels taller than the others, the tab under the mouse highlighted, a grey pane with a
// one-pixel edge that holds the page with room around it, the parts of a choice box (which
// draws itself, see choice_box.h) and a scroll thumb that stands out from its groove. Set on the
// page control, its tab bar and the choice boxes; hints are the application style's, everything
// else the default style's.
#include <QColor>
#include <QMargins>
#include <QProxyStyle>

class QPainter;

namespace setwright::ui {

// The grey of the pane, of the tabs behind the front one and of a choice box's drop-down button.
inline QColor faceGrey() {
    return {0xd4, 0xd0, 0xc8};
}

// A one-pixel edge in `colour` along the top, left and right sides of r, and its bottom if asked.
void drawEdges(QPainter& painter, const QRect& r, const QColor& colour, bool bottom);

struct PageLookMeasures {
    int tabHeight = 0;     // the front tab's, edge included; the others stand two pixels lower
    int tabPadding = 0;    // left and right of a tab's caption
    QMargins pagePadding;  // between the pane's edge and the page
    int dropDownWidth = 0; // a choice box's drop-down button, its left edge included
};

class PageStyle final : public QProxyStyle {
public:
    explicit PageStyle(const PageLookMeasures& measures) : measures_(measures) {}

    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                           const QWidget* widget) const override;
    QRect subElementRect(SubElement element, const QStyleOption* option,
                         const QWidget* widget) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;

private:
    PageLookMeasures measures_;
};

} // namespace setwright::ui
