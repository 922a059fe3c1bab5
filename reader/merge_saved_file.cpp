#include "reader/merge_saved_file.h"

#include "model/app_error.h"
#include "reader/text_lines.h"

#include <vector>

namespace setwright {

namespace {

constexpr char kDosEndOfFile = '\x1A';

// Where the commands of the player's own start on one of the program's lines: after the first
// ";" outside double quotes on a console line (the game's console runs what follows it as the
// next command), after the first "&" outside double quotes on a batch line (the command processor
// runs what follows "&" or "&&" after the SET; "^&" is a literal one). Nothing when the line holds
// only the program's setting.
std::string_view playersCommandsAfterSetting(std::string_view line, SavedFileKind kind) {
    if (kind == SavedFileKind::Alias)
        return {}; // alias blocks are whole lines of the program's
    if (kind == SavedFileKind::Console && trimLeft(line).starts_with("//"))
        return {};
    const char separator = kind == SavedFileKind::Console ? ';' : '&';
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (kind == SavedFileKind::ThreeDfx && c == '^' && !quoted) {
            ++i; // the next character is taken literally
            continue;
        }
        if (c == '"')
            quoted = !quoted;
        if (c != separator || quoted)
            continue;
        std::string_view rest = line.substr(i + 1);
        if (kind == SavedFileKind::ThreeDfx && rest.starts_with('&'))
            rest.remove_prefix(1);
        return trimLeft(rest);
    }
    return {};
}

} // namespace

bool holdsPlayerLines(std::string_view oldBytes, SavedFileKind kind) {
    if (oldBytes.size() > kMaxSavedFileSize)
        return false;
    std::vector<std::string_view> lines;
    try {
        lines = textLines(oldBytes);
    } catch (const AppError&) {
        // textLines refuses only bytes that are not text. Such a file holds no lines to keep, and
        // no merge is offered for it: mergedFileText refuses it as well, so a file that is not
        // text is only ever replaced whole, after the player said so.
        return false;
    }
    const std::vector<bool> own = programLines(lines, kind);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!own[i] && !trimLeft(lines[i]).empty())
            return true;
        if (own[i] && !playersCommandsAfterSetting(lines[i], kind).empty())
            return true;
    }
    return false;
}

std::string mergedFileText(std::string_view oldBytes, std::string_view blockText,
                           SavedFileKind kind) {
    if (oldBytes.size() > kMaxSavedFileSize)
        throw AppError("too large for a settings file");
    const bool endMark = !oldBytes.empty() && oldBytes.back() == kDosEndOfFile;
    const std::string_view body = endMark ? oldBytes.substr(0, oldBytes.size() - 1) : oldBytes;
    const std::vector<std::string_view> lines = textLines(body);
    const std::vector<bool> own = programLines(lines, kind);
    std::string merged;
    bool placed = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The line's own line break, as the file had it ("" for a last line without one).
        const char* lineEnd = lines[i].data() + lines[i].size();
        const char* next = i + 1 < lines.size() ? lines[i + 1].data() : body.data() + body.size();
        const std::string_view lineBreak(lineEnd, static_cast<std::size_t>(next - lineEnd));
        if (own[i]) {
            if (!placed)
                merged += blockText;
            placed = true;
            // A command of the player's own after the program's setting stays, on a line of its
            // own where the setting stood, so it still runs after the settings.
            const std::string_view players = playersCommandsAfterSetting(lines[i], kind);
            if (!players.empty()) {
                merged += players;
                merged += lineBreak;
            }
            continue;
        }
        merged += lines[i];
        merged += lineBreak;
    }
    if (!placed) {
        if (!merged.empty() && merged.back() != '\n')
            merged += "\r\n";
        merged += blockText;
    }
    if (endMark)
        merged.push_back(kDosEndOfFile);
    return merged;
}

} // namespace setwright
