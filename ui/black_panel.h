#pragma once

#include <QRect>

class QFrame;
class QWidget;

namespace setwright::ui {

// The black panel with a raised one-pixel edge that every window draws its controls on. The
// panel belongs to parent.
QFrame* makeBlackPanel(QWidget* parent, const QRect& geometry);

} // namespace setwright::ui
