#pragma once

namespace setwright::cli {

// The system's decimal separator for reading numbers typed by the player: the one of the
// user's numeric locale, '.' when it has none or it is longer than one byte. Sets LC_NUMERIC
// from the environment, so call it once at start-up.
char systemDecimalSeparator();

} // namespace setwright::cli
