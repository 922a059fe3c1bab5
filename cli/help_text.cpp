/*
 * Builds the complete help as one string: a fixed head on usage and actions, a middle part made
 * from the command table, and a fixed tail on files, merging and exit status. Only the middle
 * follows the program by itself: a row added to cliCommands() appears without an edit here, while
 * a change to the actions or run switches in the parser must be carried into the literals by hand.
 * The tail has two wordings, one of them chosen at compile time by _WIN32. Nothing is printed
 * here; the caller gets the text and picks the stream.
 */
#include "cli/cli_app.h"
#include "cli/commands.h"

#include <string>

namespace setwright::cli {

namespace {

// Indents every line of a (possibly multi-line) description.
std::string indented(std::string_view text, std::string_view indent) {
    // The first line has no line break before it, so its indent is put in at the start; the loop
    // sees to the others. "a\nb" with an indent of two blanks becomes "  a\n  b", and an empty
    // text becomes the indent alone.
    std::string result(indent);
    for (char c : text) {
        result += c;
        // The indent follows the break at once, whether or not more text comes. A description
        // should therefore not end in a line break: that would leave a line of bare blanks, and
        // helpText adds the final break itself.
        if (c == '\n') {
            result += indent;
        }
    }
    return result;
}

} // namespace

// Keeps no state and builds the text afresh on each call. The four actions and three run switches
// that the parser accepts each have an entry in the head, so the two places have to be changed
// together.
std::string helpText() {
    // The compiler joins these literals into one, so a line ends only where "\n" is written;
    // leaving one out runs two lines together. Explanations start after 20 characters, and an
    // option too wide for that, such as "--game-program PROGRAM", has its explanation begin on the
    // next line. The engine names are typed out here, whereas the parser's error message takes
    // them from gameEngineKeyList(), so a new engine needs an edit in this text; the count of 21
    // settings is typed by hand too. The head ends with the "Commands:" heading that the loop
    // below fills.
    std::string text =
        "Usage: setwright-cli [ACTION]... COMMAND [-o FILE]\n"
        "       setwright-cli --help\n"
        "\n"
        "Starts from the program's defaults, applies the actions in order, then prints what\n"
        "the command's button would produce.\n"
        "\n"
        "Actions:\n"
        "  --set NAME=TEXT   set the field's text, then run that field's check as if the player\n"
        "                    had left it (a failed check prints \"You must enter a valid value\"\n"
        "                    and resets the field; a text that cannot be read as a number prints\n"
        "                    the conversion error and keeps the text); typing limits do not apply\n"
        "  --tick NAME       check a tick box, or select a radio button (RadioButton1 to\n"
        "                    RadioButton3 are exclusive: red, green, blue gamma)\n"
        "  --untick NAME     uncheck a tick box\n"
        "  --import FILE     read a saved autoexec.bat, config.cfg or alias.cfg back (the kind is\n"
        "                    told by the content; console lines in either spelling, any letter\n"
        "                    case): each value found is set as --set would; an alias file ticks\n"
        "                    the blocks it holds (and unticks the others) with their keys, and\n"
        "                    its other lines are the player's own aliases, which the alias\n"
        "                    command adds after the blocks as the custom-alias window's \"Ok\"\n"
        "                    would (only a text that sorts after \"0\"). Lines of a config.cfg\n"
        "                    that are no setting are reported as warnings with their numbers;\n"
        "                    a file that is not text or of none of the kinds is an error\n"
        "  --game-spelling   write the console settings under the names the game reads, anywhere\n"
        "                    before the command: \"set gl_dynamic 1\" instead of\n"
        "                    \"SET Gl_dynamic 1\". The game matches setting names with regard to\n"
        "                    letter case, so of the usual lines only m_filter reaches a setting\n"
        "                    of the game; in this spelling all 21 settings do, and notarget (a\n"
        "                    cheat command, not a setting) becomes a comment line. It writes\n"
        "                    for id 3.21 (--engine id). Without it and without --engine every\n"
        "                    output is written exactly as always\n"
        "  --engine NAME     write for the engine the game runs on, anywhere before the command\n"
        "                    (implies --game-spelling; NAME in any letter case): id (id 3.21,\n"
        "                    what --game-spelling alone writes for), yamagi (Yamagi Quake II) or\n"
        "                    q2pro (Q2PRO). The console block uses the engine's setting names,\n"
        "                    leaves out those it lacks and ends with a comment listing what the\n"
        "                    engine ignores; alias blocks use only commands it knows; startup\n"
        "                    uses its start-up names and quoting, and for yamagi leaves out a\n"
        "                    cddir or basedir that does not exist. console and alias -o with a\n"
        "                    bare file name write into the folder the engine reads first\n"
        "                    (yamagi: ~/.yq2/baseq2 when ~/.yq2 exists, else\n"
        "                    ~/.local/share/YamagiQ2/baseq2; q2pro: ~/.q2pro/baseq2), made when\n"
        "                    missing; the launchers start yquake2 or q2pro when found in PATH\n"
        "  --game-program PROGRAM\n"
        "                    the program that starts the game for this run, anywhere before the\n"
        "                    command: a command in PATH or a full path. On Linux, startup --write\n"
        "                    writes beside each shortcut a launcher (.desktop) that runs it with\n"
        "                    the shortcut's arguments; without it the stored choice is used, else\n"
        "                    the first of yquake2, quake2, q2pro in PATH, else the Windows game\n"
        "                    through wine\n"
        "NAME is a control name such as ComboBox7, Edit5, edit9, gamemap or CheckBox4, or a\n"
        "readable name that belongs to one field: the console setting in either spelling\n"
        "(fov, Fov), the 3dfx variable (SST_GRXCLK) or the start-up argument (hostname), in\n"
        "any letter case. 'setwright-cli fields' lists every field with its names; an unknown\n"
        "or ambiguous name (dmflags) is a usage error that lists the close matches.\n"
        "TEXT is converted from the locale's encoding to Windows-1252, the program's own; a\n"
        "character Windows-1252 cannot hold becomes ? (under the C locale the bytes are\n"
        "taken as they are). Numbers use the locale's decimal separator.\n"
        "\n"
        "Commands:\n";
    // Entries appear in table order, so the order of the rows is the order the player reads.
    for (const CliCommand& command : cliCommands()) {
        text += "  ";
        // Added in separate steps because synopsis is a string_view: joining it to a literal with
        // + does not compile before C++26, while += on a string takes it directly.
        text += command.synopsis;
        text += "\n";
        // Six blanks set the description below and to the right of its synopsis, which has two.
        // The description may span several lines, and adding it directly would shift only the
        // first.
        text += indented(command.description, "      ");
        // Closes the last description line. No blank line is put between commands; the one before
        // the tail comes from the "\n" that opens the next literal.
        text += "\n";
    }
    // This single statement runs through the #ifdef: the preprocessor picks a branch first and the
    // remaining literals are then joined. Neither branch may end in a semicolon, or the common
    // part after #endif would be cut off. The sentence before the #ifdef stops at "(the", so both
    // branches have to open with its continuation, and a change to that sentence must be made in
    // both. Backslashes in the drive paths are doubled for the compiler; the player sees "c:\...".
    text += "\n"
            "Buffers are written as the program saves them: each line followed by CR LF (the\n"
#ifdef _WIN32
            "alias text as it stands, starting with its empty line). -o FILE writes to FILE\n"
            "instead of standard output.\n"
            "\n"
            "The registry is the current user's own (HKEY_CURRENT_USER).\n"
#else
            "alias text as it stands, starting with its empty line). -o FILE writes to FILE\n"
            "instead of standard output: a host file named as typed, or a drive path (c:\\...,\n"
            "or \\... on c:) written to that drive below SETWRIGHT_HOME, where \"..\" stops at\n"
            "the drive's root and existing folders are found in any letter case.\n"
            "\n"
            "The registry (user.reg) and the drives live in SETWRIGHT_HOME (default\n"
            "$XDG_DATA_HOME/setwright, else ~/.local/share/setwright); drive letters resolve\n"
            "through $WINEPREFIX/dosdevices when WINEPREFIX is set.\n"
#endif
            "\n"
            "-o FILE --merge (3dfx, console, alias) saves into a file the player already has\n"
            "and keeps the player's own lines there (a PATH, a mouse driver, other commands):\n"
            "only the program's own lines (the 3dfx SET lines, the console settings and\n"
            "\"exec alias.cfg\", whole alias blocks) are replaced, the block standing where the\n"
            "first of them stood (at the end when there was none). The old bytes go first to\n"
            "FILE.bak beside it; when the backup or the file cannot be written, the old file\n"
            "stays as it was and the error says why.\n"
            "\n"
            "Bash completes commands, options and field names (the package installs the\n"
            "completion for bash-completion).\n"
            "\n"
            "Exit status: 0 success; 1 a check failed or could not read its text (the output\n"
            "is still produced), or an error was shown (such as a file that cannot be\n"
            "created, or a registry key that cannot be removed); 2 usage error (unknown field,\n"
            "unknown command, bad syntax).\n";
    // The text already ends in a line break, so the caller need not add one.
    return text;
}

} // namespace setwright::cli
