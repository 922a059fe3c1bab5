#pragma once
// The contrast between two drawn colours as the accessibility guidelines measure it: from 1 (the
// same colour) to 21 (black on white), whichever of the two is lighter.
#include <QRgb>

namespace setwright::test {

double contrastRatio(QRgb a, QRgb b);

} // namespace setwright::test
