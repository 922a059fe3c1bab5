/*
 * Adjusts palettes so that chosen roles hold fixed colours while the others stay as they came in.
 * useSilverField is useOwnTextColours with silver in the Base role.
 */
#include "ui/own_colours.h"

#include <QApplication>

namespace setwright::ui {
namespace {

const QColor kText(Qt::black);
const QColor kDisabledText(0x6d, 0x6d, 0x6d);
const QColor kPlaceholderText(0x6d, 0x6d, 0x6d);
const QColor kSilver(192, 192, 192);

} // namespace

QPalette applicationColours(const QWidget* widget) {
    QPalette palette = QApplication::palette(widget);
    // Inverting an empty mask sets every bit, which marks all roles as explicitly set; a role left
    // unmarked could be filled from the parent's palette.
    palette.setResolveMask(~QPalette::ResolveMask{});
    return palette;
}

void useOwnTextColours(QPalette& palette, const QColor& background,
                       std::initializer_list<QPalette::ColorRole> backgroundRoles) {
    // Set group by group, since Text differs for Disabled.
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (const auto role : backgroundRoles)
            palette.setColor(group, role, background);
        palette.setColor(group, QPalette::Text,
                         group == QPalette::Disabled ? kDisabledText : kText);
        palette.setColor(group, QPalette::PlaceholderText, kPlaceholderText);
    }
}

void useSilverField(QPalette& palette) {
    useOwnTextColours(palette, kSilver, {QPalette::Base});
}

} // namespace setwright::ui
