#pragma once
// How a field's value travels on the game's command line. A present-day engine takes its
// arguments one by one and rebuilds "set NAME VALUE" from the two after "+set", which it then
// reads like a console line, where a blank parts words and a ";" or a line break ends the command:
// such a value reaches it whole, as one value and never as a second command, only as one argument
// that carries its own double quotes (inside them a ";" is literal in every engine). These
// functions make that argument, refuse the values no argument can carry, and write an argument
// into a Windows command line.
#include <string>
#include <string_view>
#include <vector>

namespace setwright {

// The argument that gives the engine `value` whole: the value itself when it holds no blank and
// no ";", else the value inside double quotes of its own. Throws AppError naming `field` by its
// caption (and the game setting `setting` it goes to) when the value holds a double quote, which
// ends a quoted text in the game's console language, or a line break or another control
// character, which ends a console line even inside quotes.
std::string engineValueArgument(std::string_view field, std::string_view setting,
                                std::string_view value);

// The same value for an engine that takes the argument as it stands, without quotes of its own:
// nothing can keep a ";" in it from ending the command, so a ";" is refused as well, and the value
// goes unchanged.
std::string engineRawValueArgument(std::string_view field, std::string_view setting,
                                   std::string_view value);

// The same for the map name, which the engine reads among the commands it cuts at every "+" and
// at a "-" after a blank: a name holding either is refused as well.
std::string engineMapArgument(std::string_view field, std::string_view value);

// One argument as written into a Windows command line, so that the command-line rules of Windows
// (CommandLineToArgvW, the C runtime) hand it back byte for byte. An argument with no blank and no
// double quote is written unchanged (an empty one as nothing, as the shortcuts always had it). One
// holding a ";" is written so that the original engine, which reads the command line's quote
// marks as they stand, finds the ";" between them as well ("x;y" as \"x;y\").
std::string windowsCommandLineArgument(std::string_view argument);

// One console command of the command line: the arguments the engine must receive, in order.
// An empty command contributes no argument.
using StartupCommand = std::vector<std::string>;

// The Windows command line of a list of commands: each command's arguments joined by one blank,
// the commands joined by one blank, so an empty command leaves a run of blanks.
std::string windowsCommandLine(const std::vector<StartupCommand>& commands);

// Every argument of the commands in order, empty commands left out.
std::vector<std::string> engineArguments(const std::vector<StartupCommand>& commands);

} // namespace setwright
