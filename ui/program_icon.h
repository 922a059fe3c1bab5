#pragma once
// The program's icon (the window icon).
#include <QByteArray>
#include <QIcon>
#include <QImage>

namespace setwright::ui {

// Read straight from the resource when it is the single 32 x 32, 256-colour picture the build
// writes: no image plugin is loaded for it before the first paint. Any other icon file goes
// through Qt's ICO plugin.
QIcon programIcon();

// One 32 x 32 picture of 8 bits per pixel with its transparency mask, as an icon file holds it;
// a null image for any other content.
QImage decodeSmallIcon(const QByteArray& file);

} // namespace setwright::ui
