#pragma once

namespace setwright::ui {

// The decimal separator of the system's locale, as the field checks read numbers typed into the
// window or read back from a file: its first character in Windows-1252, '.' when it has none.
char systemDecimalSeparator();

} // namespace setwright::ui
