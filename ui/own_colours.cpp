#include "ui/own_colours.h"

#include <algorithm>
#include <cmath>

namespace setwright::ui {
namespace {

const QColor kText(Qt::black);
const QColor kDisabledText(0x6d, 0x6d, 0x6d);
const QColor kPlaceholderText(0x6d, 0x6d, 0x6d);

double linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& colour) {
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

} // namespace

void useOwnTextColours(QPalette& palette, const QColor& background,
                       std::initializer_list<QPalette::ColorRole> backgroundRoles) {
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (const auto role : backgroundRoles)
            palette.setColor(group, role, background);
        palette.setColor(group, QPalette::Text,
                         group == QPalette::Disabled ? kDisabledText : kText);
        palette.setColor(group, QPalette::PlaceholderText, kPlaceholderText);
    }
}

double contrastRatio(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace setwright::ui
