#pragma once
// Where a control sits on a page of the main window: inside the page, clear of the page's other
// controls and of the animation, which lies over the pages.
#include <QString>

class QWidget;

namespace setwright::ui {
class TForm1;
}

namespace setwright::test {

// Empty when `control` lies inside page `page`'s panel and overlaps none of the page's other
// controls (the backdrop aside) nor the animation; otherwise what it overlaps, for the test's
// message.
QString overlapOnPage(ui::TForm1& form, int page, const QWidget& control);

} // namespace setwright::test
