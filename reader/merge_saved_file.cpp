/*
 * Rebuilds a settings file around a new block, and tells beforehand whether the old file holds
 * anything of the player's. Both functions split the bytes with textLines and let programLines
 * mark the program's lines. The views point into the old bytes, which must stay alive until the
 * result is built.
 */
#include "reader/merge_saved_file.h"

#include "model/app_error.h"
#include "reader/text_lines.h"

#include <vector>

namespace setwright {

namespace {

constexpr char kDosEndOfFile = '\x1A';

} // namespace

bool holdsPlayerLines(std::string_view oldBytes, SavedFileKind kind) {
    if (oldBytes.size() > kMaxSavedFileSize)
        return false;
    try {
        const std::vector<std::string_view> lines = textLines(oldBytes);
        const std::vector<bool> own = programLines(lines, kind);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (!own[i] && !trimLeft(lines[i]).empty())
                return true;
        }
    } catch (const AppError&) {
        // Bytes that cannot be split into text give false here, whereas mergedFileText lets the
        // same error reach its caller.
        return false;
    }
    return false;
}

std::string mergedFileText(std::string_view oldBytes, std::string_view blockText,
                           SavedFileKind kind) {
    if (oldBytes.size() > kMaxSavedFileSize)
        throw AppError("too large for a settings file");
    // The mark is taken off before splitting and put back at the very end; otherwise a block added
    // at the end would land behind it.
    const bool endMark = !oldBytes.empty() && oldBytes.back() == kDosEndOfFile;
    const std::string_view body = endMark ? oldBytes.substr(0, oldBytes.size() - 1) : oldBytes;
    const std::vector<std::string_view> lines = textLines(body);
    const std::vector<bool> own = programLines(lines, kind);
    std::string merged;
    bool placed = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (own[i]) {
            // Only the first program line is exchanged for the block, later ones are dropped:
            // player, own, player, own becomes player, block, player. The next kept line is
            // appended directly, so blockText must bring its own final line break.
            if (!placed)
                merged += blockText;
            placed = true;
            continue;
        }
        // The line with its own line break, as the file had it.
        const char* start = lines[i].data();
        // Running up to the start of the next line takes in the break bytes between the two, be
        // they CR LF or LF.
        const char* end = i + 1 < lines.size() ? lines[i + 1].data() : body.data() + body.size();
        merged.append(start, static_cast<std::size_t>(end - start));
    }
    if (!placed) {
        // An unfinished last line would otherwise run into the block: "a" becomes "a", CR LF,
        // block.
        if (!merged.empty() && merged.back() != '\n')
            merged += "\r\n";
        merged += blockText;
    }
    if (endMark)
        merged.push_back(kDosEndOfFile);
    return merged;
}

} // namespace setwright
