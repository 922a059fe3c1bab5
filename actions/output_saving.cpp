/*
 * Saves text to host files, either replacing a file outright or merging into what the player
 * already has. The layout versions resolve the path and hand over to the host-file versions, and
 * each write ends in saveTextToHostFile, which turns replacement failures into the messages shown.
 * A merge does its reading and merging in memory before it writes anything.
 */
#include "actions/output_saving.h"

#include "model/app_error.h"
#include "platform/replace_file.h"
#include "platform/windows_names.h"
#include "reader/merge_saved_file.h"

#include <fstream>
#include <iterator>
#include <optional>

namespace setwright {

std::string listFileText(const std::vector<std::string>& items) {
    std::string content;
    for (const std::string& item : items) {
        // The items "a" and "b" give "a\r\nb\r\n": the last line is ended too.
        content += item;
        content += "\r\n";
    }
    return content;
}

void saveTextToHostFile(const std::filesystem::path& file, std::string_view shownName,
                        std::string_view text) {
    try {
        // An empty path is raised as a Create failure, so it gets the same message as a file that
        // cannot be made.
        if (file.empty())
            throw FileReplaceError(FileReplaceError::Stage::Create, "no file name");
        replaceFile(file, text);
    } catch (const FileReplaceError& error) {
        if (error.stage() == FileReplaceError::Stage::Write)
            throw AppError("Stream write error");
        throw AppError("Cannot create file " + std::string(shownName));
    }
}

void saveLines(const HostLayout& layout, const std::string& path,
               const std::vector<std::string>& items) {
    saveText(layout, path, listFileText(items));
}

void saveText(const HostLayout& layout, const std::string& path, std::string_view text) {
    if (std::optional<std::string> problem = refusedWindowsPath(path))
        throw AppError("Cannot create file " + path + ": " + *problem);
    // An empty path skips hostPath and stays empty, so that saveTextToHostFile refuses it.
    saveTextToHostFile(path.empty() ? std::filesystem::path() : hostPath(layout, path), path, text);
}

namespace {

// The file's bytes; nothing when there is no such file.
std::optional<std::string> existingFileBytes(const std::filesystem::path& file,
                                             std::string_view shownName) {
    std::error_code ec;
    if (!std::filesystem::exists(file, ec))
        return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.good() && !in.eof())
        throw AppError("Cannot read file " + std::string(shownName));
    if (!in.is_open())
        throw AppError("Cannot read file " + std::string(shownName));
    return bytes;
}

} // namespace

std::string backupName(std::string_view name) {
    return std::string(name) + ".bak";
}

void mergeTextIntoHostFile(const std::filesystem::path& file, std::string_view shownName,
                           std::string_view text, SavedFileKind kind) {
    const std::optional<std::string> old =
        file.empty() ? std::nullopt : existingFileBytes(file, shownName);
    // An empty path also arrives here as having no old file, and the save then throws for it.
    if (!old) {
        saveTextToHostFile(file, shownName, text);
        return;
    }
    std::string merged;
    try {
        // Merging comes before the backup is written, so old text that cannot be merged leaves
        // both the file and any earlier backup as they were.
        merged = mergedFileText(*old, text, kind);
    } catch (const AppError& error) {
        throw AppError("Cannot read file " + std::string(shownName) + ": " + error.what());
    }
    std::filesystem::path backup = file;
    // Appends to the whole name, where replace_extension would turn "autoexec.bat" into
    // "autoexec.bak".
    backup += ".bak";
    // The backup must come first: if it fails, the throw keeps the next line from replacing the
    // only copy of the old bytes.
    saveTextToHostFile(backup, backupName(shownName), *old);
    saveTextToHostFile(file, shownName, merged);
}

void mergeText(const HostLayout& layout, const std::string& path, std::string_view text,
               SavedFileKind kind) {
    mergeTextIntoHostFile(path.empty() ? std::filesystem::path() : hostPath(layout, path), path,
                          text, kind);
}

bool fileHoldsPlayerLines(const std::filesystem::path& file, SavedFileKind kind) {
    try {
        const std::optional<std::string> old = existingFileBytes(file, {});
        return old && holdsPlayerLines(*old, kind);
    } catch (const AppError&) {
        // An old file that cannot be read counts as holding no player lines; the empty name passed
        // above is not shown, as the error ends here.
        return false;
    }
}

} // namespace setwright
