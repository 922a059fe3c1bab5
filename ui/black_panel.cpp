/*
 * Builds a framed child widget; its black fill needs both the Window palette colour and auto-fill,
 * because a plain child otherwise leaves its background unpainted.
 */
#include "ui/black_panel.h"

#include <QFrame>
#include <QPalette>

namespace setwright::ui {

QFrame* makeBlackPanel(QWidget* parent, const QRect& geometry) {
    auto* panel = new QFrame(parent);
    panel->setGeometry(geometry);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(1);
    panel->setAutoFillBackground(true);
    QPalette black = panel->palette();
    black.setColor(QPalette::Window, Qt::black);
    panel->setPalette(black);
    return panel;
}

} // namespace setwright::ui
