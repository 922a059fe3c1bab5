/*
 * Takes a saved file from its path to the option values in stages: choose the host path, read the
 * bytes, parse them all, then apply the values. Parsing finishes before applying starts, which is
 * why a file refused as a whole changes no field. Skipped lines are reported before values are
 * applied, and refused values after.
 */
#include "cli/import_file.h"

#include "cli/locale_arguments.h"
#include "model/app_error.h"
#include "model/field_checks.h"
#include "platform/host_paths.h"
#include "platform/regular_file.h"
#include "platform/windows_names.h"
#include "reader/apply_saved_file.h"
#include "reader/read_back_report.h"
#include "reader/saved_file.h"

#include <filesystem>

namespace setwright::cli {

namespace {

// hostFile is what gets opened, while path serves the messages alone, so the player sees the name
// that was typed and not the host's location.
std::string readBytes(const std::filesystem::path& hostFile, const std::string& path) {
    try {
        return readRegularFile(hostFile, kMaxSavedFileSize);
    } catch (const RegularFileError& error) {
        switch (error.kind()) {
        case RegularFileError::Kind::NotRegular:
            throw AppError("Cannot import " + path + ": not a regular file");
        case RegularFileError::Kind::TooLarge:
            throw AppError("Cannot import " + path + ": too large for a settings file");
        case RegularFileError::Kind::CannotOpen:
            throw AppError("Cannot open file " + path);
        // Leaves the switch for the throw below it, which also covers a kind without a case, so
        // the handler cannot fall out without a result.
        case RegularFileError::Kind::CannotRead:
            break;
        }
        throw AppError("Cannot read file " + path);
    }
}

} // namespace

bool importFile(const HostLayout& layout, const std::string& ansiPath, const std::string& typedPath,
                OptionValues& options, GammaStore& gamma, std::string& ownAliases,
                char decimalSeparator, std::ostream& err) {
    const bool drivePath = namesDrivePath(ansiPath);
    const std::string& path = typedPath; // as the player typed it, in every message
    // On Windows a drive path is the host's own, taken as typed with every character of its name.
    if (drivePath)
        if (std::optional<std::string> problem =
                refusedWindowsPath(kWindowsPathsAreHostPaths ? typedPath : ansiPath))
            throw AppError("Cannot open file " + path + ": " + *problem);
    // "c:\quake2\config.cfg" is looked up through the layout's drives, except where Windows paths
    // are host paths; there, and for a plain name such as "config.cfg", the typed text is used
    // directly.
    const std::string bytes =
        readBytes(drivePath && !kWindowsPathsAreHostPaths ? hostPath(layout, ansiPath)
                                                          : pathAsTyped(typedPath),
                  path);
    SavedFileContent content;
    try {
        content = readSavedFile(bytes);
    } catch (const AppError& error) {
        // The parser is given only bytes, so the file's name is added here.
        throw AppError("Cannot import " + path + ": " + error.what());
    }
    for (const SkippedLine& line : content.skipped) {
        err << "setwright-cli: warning: " << path << ':' << line.line << ": skipped: " << line.text;
        if (!line.reason.empty())
            err << " (" << line.reason << ')';
        err << '\n';
    }
    const ImportReport report = applySavedFile(
        content, options, gamma, decimalSeparator,
        [&options](std::string_view field, bool checked) { options.setChecked(field, checked); });
    for (const ImportProblem& problem : report.problems) {
        err << path << ':' << problem.line << ": " << fieldOnItsPage(problem.field, content.kind)
            << ": ";
        // resetTo separates the two outcomes: with it, a check refused the text and the field now
        // holds the reset value; without it, the message stands alone.
        if (problem.resetTo) {
            // As the window's report has it, with what the field accepts.
            err << '"' << problem.text << "\" was refused (" << problem.message;
            if (const FieldCheck* check = findFieldCheck(problem.field))
                err << ": " << acceptedValues(*check, decimalSeparator);
            err << "), reset to \"" << *problem.resetTo << "\"\n";
        } else {
            err << problem.message << '\n';
        }
    }
    if (!content.ownAliases.empty()) {
        ownAliases = content.ownAliases;
    }
    // Skipped lines are warnings only: a file with some of them but no refused value still returns
    // false.
    return !report.problems.empty();
}

} // namespace setwright::cli
