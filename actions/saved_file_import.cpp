/*
 * Reads a saved settings file into the fields and words the outcome. importSavedFile names the
 * file, has readNamed check, read and parse it, and only then calls applySavedFile, so a file that
 * fails to read changes no field. The ImportedFile it returns carries the name, content and report
 * from which importReport and importWarnings build their text. openDialogFolder stands apart and
 * only looks for a folder to start in.
 */
#include "actions/saved_file_import.h"

#include "model/app_error.h"
#include "model/field_checks.h"
#include "platform/host_paths.h"
#include "platform/regular_file.h"
#include "reader/read_back_report.h"

namespace setwright {
namespace {

namespace fs = std::filesystem;

std::string readBytes(const fs::path& file, const std::string& name) {
    try {
        return readRegularFile(file, kMaxSavedFileSize);
    } catch (const RegularFileError& error) {
        switch (error.kind()) {
        case RegularFileError::Kind::NotRegular:
            throw AppError("Cannot import " + name + ": not a regular file");
        case RegularFileError::Kind::TooLarge:
            throw AppError("Cannot import " + name + ": too large for a settings file");
        case RegularFileError::Kind::CannotOpen:
            throw AppError("Cannot open file " + name);
        case RegularFileError::Kind::CannotRead:
            // Leaves the switch for the throw below it, which also covers a kind without a case of
            // its own.
            break;
        }
        throw AppError("Cannot read file " + name);
    }
}

SavedFileContent readNamed(const HostLayout& layout, const NamedFile& file,
                           const std::string& name) {
    // The name is checked before the disk is touched, so a refused name is reported with its
    // reason and not as a file that failed to open.
    if (std::optional<std::string> problem = refusedName(layout, file))
        throw AppError("Cannot open file " + name + ": " + *problem);
    const std::string bytes = readBytes(hostFileOf(layout, file), name);
    try {
        return readSavedFile(bytes);
    } catch (const AppError& error) {
        throw AppError("Cannot import " + name + ": " + error.what());
    }
}

} // namespace

ImportedFile importSavedFile(const HostLayout& layout, const NamedFile& file, OptionWriter& values,
                             GammaStore& gamma, char decimalSeparator,
                             const std::function<void(std::string_view, bool)>& setTick) {
    ImportedFile imported;
    imported.shown = shownNameOf(layout, file);
    // Only the reading runs inside withShownDetail; an AppError thrown by applySavedFile would
    // leave without the host path at its end.
    imported.content = withShownDetail(
        imported.shown, [&] { return readNamed(layout, file, imported.shown.name); });
    imported.report = applySavedFile(imported.content, values, gamma, decimalSeparator, setTick);
    return imported;
}

std::string importReport(const ImportedFile& imported, bool ownAliasesTaken) {
    return readBackReport(imported.shown.name, imported.content, imported.report, ownAliasesTaken);
}

std::string importWarnings(const ImportedFile& imported, char decimalSeparator) {
    const std::string& name = imported.shown.name;
    std::string warnings;
    for (const SkippedLine& line : imported.content.skipped) {
        warnings += "setwright-cli: warning: " + name + ':' + std::to_string(line.line) +
                    ": skipped: " + line.text;
        if (!line.reason.empty())
            warnings += " (" + line.reason + ')';
        warnings += '\n';
    }
    for (const ImportProblem& problem : imported.report.problems) {
        warnings += name + ':' + std::to_string(problem.line) + ": " +
                    fieldOnItsPage(problem.field, imported.content.kind) + ": ";
        // A problem with resetTo is a refused value and is quoted with its replacement; without it
        // the message stands alone after the field.
        if (problem.resetTo) {
            // As the window's report has it, with what the field accepts.
            warnings += '"' + problem.text + "\" was refused (" + problem.message;
            // A field that has no check gets only the message between the parentheses.
            if (const FieldCheck* check = findFieldCheck(problem.field))
                warnings += ": " + acceptedValues(*check, decimalSeparator);
            warnings += "), reset to \"" + *problem.resetTo + "\"\n";
        } else {
            warnings += problem.message + '\n';
        }
    }
    return warnings;
}

std::optional<fs::path> openDialogFolder(const HostLayout& layout, std::string_view gameFolder) {
    std::error_code error;
    fs::path folder = hostPath(layout, gameFolder);
    // Climbs one folder at a time: if only /home/me exists, /home/me/games/q2 ends at /home/me.
    while (!folder.empty() && !fs::is_directory(folder, error)) {
        // A root is its own parent, so without this test a root that is no directory would keep
        // the loop running forever.
        const fs::path parent = folder.parent_path();
        if (parent == folder)
            break;
        folder = parent;
    }
    // Tested again because the loop also ends on a relative name that ran out of parents or on a
    // root that is not there.
    if (folder.empty() || !fs::is_directory(folder, error))
        return std::nullopt;
    return folder;
}

} // namespace setwright
