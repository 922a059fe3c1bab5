#pragma once
// The text of a Desktop Entry file (a Linux desktop's launcher): the [Desktop Entry] group of an
// application with the keys a launcher of the game needs. Texts are UTF-8.
#include <string>
#include <string_view>
#include <vector>

namespace setwright {

struct DesktopEntry {
    std::string name;
    // The program and its arguments, each element exactly what the program receives as one
    // argument.
    std::vector<std::string> command;
    std::string workingFolder; // the Path key; "" leaves it out
    std::string icon;          // an icon name or file; "" leaves it out
    bool terminal = false;
};

// One argument of an Exec key: quoted when it holds a character the key reserves (or is empty),
// with '"', '`', '$' and '\' escaped inside the quotes, and every '%' written "%%" so that no
// argument reads as a field code. Before the string escapes of the file (see formatDesktopEntry).
std::string quoteExecArgument(std::string_view argument);

// A string value of the file: '\' as "\\", line feed, carriage return and tab as "\n", "\r", "\t".
std::string escapeDesktopString(std::string_view text);

// Whether the text can stand in the file as it is: UTF-8 (as a desktop reads every launcher; a
// file that is not is no launcher to it) with no control character (a line break would end the
// key's line, and none of them belongs in a program's name, arguments or folder).
bool isDesktopEntryText(std::string_view text);

// The whole file: the group header, Type=Application, Version, Name, Exec, Path, Icon, Terminal,
// each line ending with a line feed. Throws AppError naming the key when a text of the entry is
// not isDesktopEntryText().
std::string formatDesktopEntry(const DesktopEntry& entry);

} // namespace setwright
