#pragma once
// Windows lie wholly on the screen: placed where they belong, then moved just enough to fit into
// the screen's available area (without the desktop's panels). On a screen of high resolution the
// output window's place, scaled, would put its last row past the bottom edge.
#include <QMargins>
#include <QPoint>
#include <QRect>

class QWidget;

namespace setwright::ui {

// Where a window frame's top-left corner goes so that the frame lies inside `available`, moved
// as little as possible; a frame larger than the area starts at the area's top or left edge, so
// that its title bar stays reachable.
QPoint keptInside(const QRect& frame, const QRect& available);

// Moves the window so that its frame lies inside the available area of its screen. Before the
// window is shown its frame is not known yet: `frame` stands in for the title bar and edges the
// desktop will add.
void keepOnScreen(QWidget& window, const QMargins& frame = {});

// Once the desktop has put its frame around the window (after it is shown), moves the window
// once more if that frame reaches past the available area. For a window placed before showing.
void keepOnScreenOnceFramed(QWidget& window);

// The title bar and edges of the program's windows shown so far (the main window's), to stand in
// for those of a window not yet shown; none before any is shown.
QMargins likelyFrame();

} // namespace setwright::ui
