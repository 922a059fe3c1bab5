/*
 * Checks the place of one control by comparing rectangles and reports the first trouble found as
 * text. The page comes first, then the panel's edges, the neighbouring widgets and last the
 * animation.
 */
#include "tests/ui/page_overlap.h"

#include "ui/animation/animate2.h"
#include "ui/main_window.h"

#include <QFrame>
#include <QLabel>
#include <QRect>

namespace setwright::test {

QString overlapOnPage(ui::TForm1& form, int page, const QWidget& control) {
    QWidget* panel = form.Panel[page];
    if (control.parentWidget() != panel)
        return QStringLiteral("%1 is not on page %2").arg(control.objectName()).arg(page);
    const QRect where = control.geometry();
    if (!panel->rect().contains(where))
        return QStringLiteral("%1 reaches outside the page").arg(control.objectName());
    for (QObject* child : panel->children()) {
        auto* other = qobject_cast<QWidget*>(child);
        if (!other || other == &control || other == form.Image[page])
            continue;
        if (where.intersects(other->geometry()))
            return QStringLiteral("%1 overlaps %2").arg(control.objectName(), other->objectName());
    }
    // The animation's position is in the form's coordinates, while `where` is in the panel's, so
    // it is mapped before the two are compared.
    const QRect animation(panel->mapFrom(&form, form.Animate2->pos()), form.Animate2->size());
    if (where.intersects(animation))
        return QStringLiteral("%1 overlaps the animation").arg(control.objectName());
    return {};
}

} // namespace setwright::test
