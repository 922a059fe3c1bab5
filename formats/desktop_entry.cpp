/*
 * Writes a freedesktop launcher file from a name, a command, a folder and an icon. All texts are
 * checked before anything is built, so a bad one throws and no partial entry is returned. The
 * command passes through two layers of escaping, first as Exec arguments and then as a string
 * value, and the order matters.
 */
#include "formats/desktop_entry.h"

#include "formats/utf8_text.h"
#include "model/app_error.h"

#include <optional>

namespace setwright {
namespace {

// The characters that oblige an Exec argument to be quoted.
constexpr std::string_view kReserved = " \t\n\r\"'\\><~|&;$*?#()`";
// The characters escaped with a backslash inside a quoted argument.
constexpr std::string_view kEscapedInQuotes = "\"`$\\";

// An empty argument needs quotes too, or it would vanish between the separating spaces.
bool needsQuotes(std::string_view argument) {
    return argument.empty() || argument.find_first_of(kReserved) != std::string_view::npos;
}

void requireDesktopText(std::string_view key, std::string_view text) {
    if (!isDesktopEntryText(text)) {
        throw AppError("A launcher cannot carry this " + std::string(key) +
                       ": it is not UTF-8 text or holds a control character");
    }
}

} // namespace

// Moves on by whole UTF-8 characters, so a broken sequence anywhere fails the text. Empty text
// passes.
bool isDesktopEntryText(std::string_view text) {
    while (!text.empty()) {
        const auto byte = static_cast<unsigned char>(text[0]);
        if (byte < 0x20 || byte == 0x7F)
            return false;
        const std::optional<Utf8Character> character = frontUtf8Character(text);
        if (!character)
            return false;
        text.remove_prefix(character->length);
    }
    return true;
}

std::string quoteExecArgument(std::string_view argument) {
    const bool quoted = needsQuotes(argument);
    std::string out;
    out.reserve(argument.size() + 2);
    if (quoted)
        out += '"';
    for (char c : argument) {
        if (quoted && kEscapedInQuotes.find(c) != std::string_view::npos)
            out += '\\';
        // A percent sign starts a field code in Exec, so a literal one is doubled, quoted or not:
        // a b% becomes "a b%%".
        if (c == '%')
            out += '%';
        out += c;
    }
    if (quoted)
        out += '"';
    return out;
}

std::string escapeDesktopString(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::string formatDesktopEntry(const DesktopEntry& entry) {
    requireDesktopText("name", entry.name);
    for (const std::string& argument : entry.command)
        requireDesktopText("command", argument);
    requireDesktopText("folder", entry.workingFolder);
    requireDesktopText("icon", entry.icon);
    std::string exec;
    for (const std::string& argument : entry.command) {
        // Works for an empty first argument as well, since that has already added its two quotes.
        if (!exec.empty())
            exec += ' ';
        exec += quoteExecArgument(argument);
    }
    std::string text = "[Desktop Entry]\nType=Application\nVersion=1.0\n";
    text += "Name=" + escapeDesktopString(entry.name) + "\n";
    // The second layer doubles the backslashes of the first: the argument a\b is quoted as "a\\b"
    // and stands in the file as "a\\\\b".
    text += "Exec=" + escapeDesktopString(exec) + "\n";
    if (!entry.workingFolder.empty())
        text += "Path=" + escapeDesktopString(entry.workingFolder) + "\n";
    if (!entry.icon.empty())
        text += "Icon=" + escapeDesktopString(entry.icon) + "\n";
    text += entry.terminal ? "Terminal=true\n" : "Terminal=false\n";
    return text;
}

} // namespace setwright
