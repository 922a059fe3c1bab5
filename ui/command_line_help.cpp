/*
 * Returns the whole help text as one constant string, laid out by hand.
 */
#include "ui/command_line_help.h"

namespace setwright::ui {

// The view points into a string literal, which lives as long as the program: callers may keep it
// and free nothing.
std::string_view commandLineHelp() {
    // The compiler joins the pieces, so each line must carry its own \n. Descriptions start after
    // 23 characters; an option too long for that, such as --quit-after-first-paint with 26, has
    // its description on the next line. The numbers (48 to 480, default 120) are plain text here
    // and must be changed by hand when the limits change.
    return "Usage: setwright [OPTION]...\n"
           "\n"
           "Opens the main window, where the player's choices become the 3dfx SET lines, the\n"
           "game's console settings, key aliases and desktop shortcuts.\n"
           "\n"
           "Options:\n"
           "  --screenshot FOLDER  draw the five pages of the main window, the output window\n"
           "                       and the custom-alias window into PNG files in FOLDER,\n"
           "                       print their names and end; runs on Qt's offscreen platform\n"
           "                       in a temporary SETWRIGHT_HOME, so nothing of the player's\n"
           "                       is read or changed\n"
           "  --dpi N              with --screenshot: lay the windows out for N pixels per\n"
           "                       inch (48 to 480, default 120)\n"
           "  --quit-after-first-paint\n"
           "                       end as soon as the main window is first drawn (start-up\n"
           "                       measurements)\n"
           "  --help               print this help and end\n"
           "Qt's own options (such as -platform NAME or -style NAME) are accepted too.\n"
           "\n"
           "The registry (user.reg) and the drives live in SETWRIGHT_HOME (default\n"
           "$XDG_DATA_HOME/setwright, else ~/.local/share/setwright); drive letters resolve\n"
           "through $WINEPREFIX/dosdevices when WINEPREFIX is set.\n"
           "\n"
           "Exit status: 0 when the main window was closed or the screenshots were written;\n"
           "1 when the screenshots could not be written.\n";
}

} // namespace setwright::ui
