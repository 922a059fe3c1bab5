#pragma once
// An icon whose pictures are made the first time it is drawn or measured: a window built at the
// program's start but shown later need not read its icons' files before the first paint.
#include <QIcon>
#include <functional>

namespace setwright::ui {

QIcon deferredIcon(std::function<QIcon()> make);

} // namespace setwright::ui
