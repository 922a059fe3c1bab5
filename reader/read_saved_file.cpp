#include "generators/alias_block_table.h"
#include "generators/console_settings.h"
#include "generators/engine_profiles.h"
#include "generators/three_dfx_settings.h"
#include "model/app_error.h"
#include "model/ascii_text.h"
#include "reader/saved_file.h"
#include "reader/text_lines.h"

#include <algorithm>
#include <optional>

namespace setwright {

namespace {

using Lines = std::vector<std::string_view>;

constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// The characters that end one command and start another where a value is written: the game's
// console splits its lines at ";", the command processor runs what follows "&" or "|" and
// redirects at "<" and ">". A value read from a file holding one is refused, so a file from
// elsewhere cannot slip a command into the next file the program writes; a line break would do
// the same anywhere.
constexpr std::string_view kConsoleSeparators = ";\r\n";
constexpr std::string_view kBatchSeparators = "&|<>\r\n";

// Why the value cannot be taken; empty when it can.
std::string refusedValue(std::string_view value, std::string_view separators) {
    const std::size_t at = value.find_first_of(separators);
    if (at == std::string_view::npos)
        return {};
    const char c = value[at];
    const std::string shown =
        c == '\r' || c == '\n' ? std::string("a line break") : "\"" + std::string(1, c) + "\"";
    return "the value holds " + shown + ", which would start another command";
}

std::string_view trimRight(std::string_view text) {
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// "SET SST_GRXCLK=57": SET in any letter case, blanks before it, the variable in any case (the
// command processor keeps the environment's names in capitals), the value verbatim after "=".
const ThreeDfxSetting* threeDfxSetting(std::string_view line, std::string_view& value) {
    std::string_view rest;
    if (!sameAsciiNoCase(firstWord(trimLeft(line), rest), "set"))
        return nullptr;
    rest = trimLeft(rest);
    const std::size_t equals = rest.find('=');
    if (equals == std::string_view::npos)
        return nullptr;
    const std::string_view variable = rest.substr(0, equals);
    for (const ThreeDfxSetting& setting : kThreeDfxSettings) {
        if (sameAsciiNoCase(variable, setting.variable)) {
            value = rest.substr(equals + 1);
            return &setting;
        }
    }
    return nullptr;
}

SavedFileContent readThreeDfx(const Lines& lines) {
    SavedFileContent content;
    content.kind = SavedFileKind::ThreeDfx;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string_view value;
        if (const ThreeDfxSetting* setting = threeDfxSetting(lines[i], value)) {
            if (std::string reason = refusedValue(value, kBatchSeparators); !reason.empty())
                content.skipped.push_back({i + 1, std::string(lines[i]), std::move(reason)});
            else if (setting->gamma)
                content.gamma.push_back({i + 1, *setting->gamma, std::string(value)});
            else
                content.texts.push_back({i + 1, std::string(setting->field), std::string(value)});
        }
    }
    return content;
}

enum class ConsoleLineKind { Setting, End, Comment, Empty, Other };

struct ConsoleLine {
    ConsoleLineKind kind = ConsoleLineKind::Other;
    const ConsoleSetting* setting = nullptr;
    std::string_view value;
};

const ConsoleSetting* consoleSetting(std::string_view name) {
    const auto it = std::find_if(
        kConsoleSettings.begin(), kConsoleSettings.end(), [name](const ConsoleSetting& setting) {
            return sameAsciiNoCase(name, setting.programName) ||
                   (!setting.gameName.empty() && sameAsciiNoCase(name, setting.gameName));
        });
    if (it != kConsoleSettings.end())
        return &*it;
    // An engine's own name of a row ("gl1_dynamic").
    for (const GameEngineName& engine : kGameEngines) {
        const EngineProfile& profile = engineProfile(engine.engine);
        for (std::size_t i = 0; i < kConsoleSettings.size(); ++i)
            if (!profile.settings[i].name.empty() && name == profile.settings[i].name)
                return &kConsoleSettings[i];
    }
    return nullptr;
}

// The game's own config.cfg quotes its values ("set fov "90""); the quotes are not the value.
std::string_view withoutQuotes(std::string_view value) {
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"' &&
        value.substr(1, value.size() - 2).find('"') == std::string_view::npos)
        return value.substr(1, value.size() - 2);
    return value;
}

// "SET Gl_dynamic 1" or "set gl_dynamic 1": set and the name in any letter case, in either
// spelling, separated by blanks; the value is the rest of the line as it stands (a trailing
// blank belongs to it, as in the crosshair's "0 ").
ConsoleLine consoleLine(std::string_view line) {
    const std::string_view text = trimLeft(line);
    if (text.empty())
        return {ConsoleLineKind::Empty, nullptr, {}};
    if (text.starts_with("//"))
        return {ConsoleLineKind::Comment, nullptr, {}};
    std::string_view rest;
    const std::string_view command = firstWord(text, rest);
    // kConsoleBlockEnd, "exec alias.cfg", with any blanks around its two words.
    std::string_view endRest;
    const std::string_view endCommand = firstWord(kConsoleBlockEnd, endRest);
    if (sameAsciiNoCase(command, endCommand) &&
        sameAsciiNoCase(trimRight(trimLeft(rest)), trimLeft(endRest)))
        return {ConsoleLineKind::End, nullptr, {}};
    if (!sameAsciiNoCase(command, "set"))
        return {ConsoleLineKind::Other, nullptr, {}};
    const ConsoleSetting* setting = consoleSetting(firstWord(trimLeft(rest), rest));
    if (setting == nullptr)
        return {ConsoleLineKind::Other, nullptr, {}};
    return {ConsoleLineKind::Setting, setting, withoutQuotes(trimLeft(rest))};
}

// Console content, and whether any line was one of the block's own.
std::pair<SavedFileContent, bool> readConsole(const Lines& lines) {
    SavedFileContent content;
    content.kind = SavedFileKind::Console;
    bool recognised = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const ConsoleLine line = consoleLine(lines[i]);
        switch (line.kind) {
        case ConsoleLineKind::Setting:
            if (std::string reason = refusedValue(line.value, kConsoleSeparators); !reason.empty())
                content.skipped.push_back({i + 1, std::string(lines[i]), std::move(reason)});
            else
                content.texts.push_back(
                    {i + 1, std::string(line.setting->field), std::string(line.value)});
            recognised = true;
            break;
        case ConsoleLineKind::End:
            recognised = true;
            break;
        case ConsoleLineKind::Comment:
        case ConsoleLineKind::Empty:
            break;
        case ConsoleLineKind::Other:
            content.skipped.push_back({i + 1, std::string(lines[i])});
            break;
        }
    }
    return {std::move(content), recognised};
}

// Whether the pattern lines stand at lines[at...], all with the same key; sets the key.
bool patternAt(const std::vector<AliasLine>& patterns, const Lines& lines, std::size_t at,
               std::string_view& key) {
    if (patterns.empty() || at + patterns.size() > lines.size())
        return false;
    std::optional<std::string_view> found;
    for (std::size_t j = 0; j < patterns.size(); ++j) {
        const AliasLine& pattern = patterns[j];
        const std::string_view line = lines[at + j];
        if (!pattern.withKey) {
            if (line != pattern.head)
                return false;
            continue;
        }
        if (line.size() < pattern.head.size() + pattern.tail.size() ||
            !line.starts_with(pattern.head) || !line.ends_with(pattern.tail))
            return false;
        const std::string_view lineKey = line.substr(
            pattern.head.size(), line.size() - pattern.head.size() - pattern.tail.size());
        if (lineKey.size() > kAliasKeyLength || (found && *found != lineKey))
            return false;
        found = lineKey;
    }
    key = found.value_or(std::string_view{});
    return true;
}

// The number of lines of the block standing at lines[at...] in either spelling (0: none); sets
// the key.
std::size_t blockAt(const AliasBlock& block, const Lines& lines, std::size_t at,
                    std::string_view& key) {
    for (ConsoleSpelling spelling : {ConsoleSpelling::Program, ConsoleSpelling::Game}) {
        const std::vector<AliasLine>& patterns = block.linesFor(spelling);
        if (patternAt(patterns, lines, at, key))
            return patterns.size();
    }
    // As an engine writes the block where it lacks a command of it.
    for (const GameEngineName& engine : kGameEngines)
        for (const EngineAliasBlock& own : engineProfile(engine.engine).aliasBlocks)
            if (own.tickBox == block.tickBox && patternAt(own.lines, lines, at, key))
                return own.lines.size();
    return 0;
}

struct AliasReading {
    SavedFileContent content;
    std::size_t blocksFound = 0;
    bool onlyConsoleCommands = true; // every own line is a bind, an alias, a comment or empty
};

bool isAliasFileLine(std::string_view line) {
    const std::string_view text = trimLeft(line);
    std::string_view rest;
    const std::string_view command = firstWord(text, rest);
    return text.empty() || text.starts_with("//") || sameAsciiNoCase(command, "bind") ||
           sameAsciiNoCase(command, "alias");
}

AliasReading readAlias(const Lines& lines) {
    AliasReading reading;
    SavedFileContent& content = reading.content;
    content.kind = SavedFileKind::Alias;
    const std::vector<AliasBlock>& blocks = aliasBlocks();
    std::vector<bool> found(blocks.size(), false);
    std::vector<std::string_view> own;
    // The alias text starts with one empty line of its own; it is not the player's.
    std::size_t i = !lines.empty() && lines.front().empty() ? 1 : 0;
    while (i < lines.size()) {
        bool placed = false;
        for (std::size_t b = 0; b < blocks.size() && !placed; ++b) {
            std::string_view key;
            // A block written twice counts once; its second copy stays with the player's lines.
            const std::size_t length = found[b] ? 0 : blockAt(blocks[b], lines, i, key);
            if (length > 0) {
                placed = true;
                if (std::string reason = refusedValue(key, kConsoleSeparators); !reason.empty()) {
                    // The block's lines carry the key; none of them is taken.
                    content.skipped.push_back({i + 1, std::string(lines[i]), std::move(reason)});
                    i += length;
                    ++reading.blocksFound; // still the sign of an alias file
                    break;
                }
                found[b] = true;
                content.texts.push_back({i + 1, std::string(blocks[b].keyField), std::string(key)});
                i += length;
                ++reading.blocksFound;
            }
        }
        if (!placed) {
            reading.onlyConsoleCommands = reading.onlyConsoleCommands && isAliasFileLine(lines[i]);
            own.push_back(lines[i]);
            ++i;
        }
    }
    for (std::size_t b = 0; b < blocks.size(); ++b)
        content.ticks.push_back({std::string(blocks[b].tickBox), found[b]});
    for (std::size_t j = 0; j < own.size(); ++j) {
        if (j > 0)
            content.ownAliases += "\r\n";
        content.ownAliases += own[j];
    }
    return reading;
}

bool isProgramConsoleLine(std::string_view line) {
    const ConsoleLineKind kind = consoleLine(line).kind;
    if (kind == ConsoleLineKind::Setting || kind == ConsoleLineKind::End)
        return true;
    // The notes and the list of what it ignores that an engine's block ends with.
    for (const GameEngineName& engine : kGameEngines) {
        const EngineProfile& profile = engineProfile(engine.engine);
        if (line == ignoredSettingsLine(engine.engine) ||
            std::find(profile.notes.begin(), profile.notes.end(), line) != profile.notes.end())
            return true;
    }
    // The comment game spelling writes in a row's place.
    return std::any_of(kConsoleSettings.begin(), kConsoleSettings.end(),
                       [line](const ConsoleSetting& setting) {
                           return !setting.gameComment.empty() && line == setting.gameComment;
                       });
}

} // namespace

std::vector<bool> programLines(const std::vector<std::string_view>& lines, SavedFileKind kind) {
    std::vector<bool> own(lines.size(), false);
    if (kind == SavedFileKind::Alias) {
        const std::vector<AliasBlock>& blocks = aliasBlocks();
        for (std::size_t i = 0; i < lines.size();) {
            std::size_t length = 0;
            for (std::size_t b = 0; b < blocks.size() && length == 0; ++b) {
                std::string_view key;
                length = blockAt(blocks[b], lines, i, key);
            }
            if (length == 0) {
                ++i;
                continue;
            }
            std::fill_n(own.begin() + static_cast<std::ptrdiff_t>(i), length, true);
            i += length;
        }
        return own;
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string_view value;
        own[i] = kind == SavedFileKind::ThreeDfx ? threeDfxSetting(lines[i], value) != nullptr
                                                 : isProgramConsoleLine(lines[i]);
    }
    return own;
}

SavedFileContent readSavedFile(std::string_view bytes) {
    if (bytes.size() > kMaxSavedFileSize)
        throw AppError("too large for a settings file");
    // Editors that save in UTF-8 may put its byte-order mark first; it is no part of the text.
    if (bytes.starts_with(kUtf8ByteOrderMark))
        bytes.remove_prefix(kUtf8ByteOrderMark.size());
    const Lines lines = textLines(bytes);

    // Whole alias blocks are the surest sign; an alias file may hold any line of the player's.
    AliasReading alias = readAlias(lines);
    if (alias.blocksFound > 0)
        return std::move(alias.content);
    SavedFileContent threeDfx = readThreeDfx(lines);
    // A 3dfx line whose value was refused (skipped) still tells the kind.
    if (!threeDfx.texts.empty() || !threeDfx.gamma.empty() || !threeDfx.skipped.empty())
        return threeDfx;
    auto [console, recognised] = readConsole(lines);
    if (recognised)
        return std::move(console);
    // An alias file without blocks: only the player's binds and aliases, or nothing at all.
    if (!lines.empty() && alias.onlyConsoleCommands)
        return std::move(alias.content);
    throw AppError("no 3dfx, console or alias settings in it");
}

} // namespace setwright
