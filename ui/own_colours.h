#pragma once
// Colours for a control that paints a background of its own (the choice boxes' white field, the
// silver lists and text areas): the text, selection and disabled colours that go with that
// background, so the control reads the same under a light, dark or high-contrast desktop palette.
// The roles a control leaves to the desktop (frames, scroll bars) keep the desktop's colours, and
// so does the selection: its colour and its text's come from the desktop as a pair.
#include <QColor>
#include <QPalette>
#include <initializer_list>

class QWidget;

namespace setwright::ui {

// A white field (a choice box's) when disabled: light grey.
inline constexpr QRgb kDisabledWhiteField = 0xf0f0f0;

// The application's colours with every role set, so that none comes from the widget's parent (a
// black panel, a white choice box).
QPalette applicationColours(const QWidget* widget);

// Black text (grey when disabled, grey for a placeholder) for a light background, set in every
// colour group with the background itself in the roles given.
void useOwnTextColours(QPalette& palette, const QColor& background,
                       std::initializer_list<QPalette::ColorRole> backgroundRoles);

// A silver field (the output window's lists, the text area of the own aliases) with black text.
void useSilverField(QPalette& palette);

} // namespace setwright::ui
