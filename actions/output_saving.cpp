/*
 * Saves a block of text into a named file, either replacing the file whole or merging the block
 * into what is there. saveBlock works out the shown name and runs saveNamed, which checks the
 * target, asks the MergeQuestion when a regular file meets a known kind, and then reaches
 * replaceFile directly or through mergeInto. The old file is read once, before the question, and
 * its bytes travel in OldFile, so answer, backup and merge rest on the same reading. The remaining
 * functions choose names and folders for the front ends.
 */
#include "actions/output_saving.h"

#include "actions/engine_folders.h"
#include "model/app_error.h"
#include "platform/host_paths.h"
#include "platform/regular_file.h"
#include "platform/replace_file.h"
#include "reader/merge_saved_file.h"

#include <optional>

namespace setwright {
namespace {

namespace fs = std::filesystem;

// Writes one file whole; write is replaceFile or replaceBackupFile.
template <typename Write> void writeNamed(std::string_view shownName, Write&& write) {
    // Turns a FileReplaceError into the messages the front ends show: the Write stage has its own
    // text, and every other stage counts as a file that could not be created. Other exceptions
    // pass through unchanged.
    try {
        write();
    } catch (const FileReplaceError& error) {
        if (error.stage() == FileReplaceError::Stage::Write)
            throw AppError("Stream write error");
        throw AppError("Cannot create file " + std::string(shownName));
    }
}

// The file that is already there, as a merge needs it.
struct OldFile {
    // Exactly one of bytes and unreadable is set once readOldFile returns, so testing unreadable
    // tells whether bytes may be dereferenced.
    std::optional<std::string> bytes;
    // Why a merge cannot take it: the end of "Cannot read file <name>...".
    std::optional<std::string> unreadable;
    bool holdsPlayerLines = false;
};

OldFile readOldFile(const fs::path& file, SavedFileKind kind) {
    OldFile old;
    try {
        old.bytes = readRegularFile(file, kMaxSavedFileSize);
    } catch (const RegularFileError& error) {
        // Not needed for a plain replace, which may well write a file it cannot read: the reason
        // is kept for a merge, which must refuse it.
        switch (error.kind()) {
        case RegularFileError::Kind::NotRegular:
            old.unreadable = ": not a regular file";
            break;
        case RegularFileError::Kind::TooLarge:
            old.unreadable = ": too large for a settings file";
            break;
        case RegularFileError::Kind::CannotOpen:
        case RegularFileError::Kind::CannotRead:
            // Being set at all is what makes mergeInto refuse the file; here there is just no
            // further reason to add to the message.
            old.unreadable = "";
            break;
        }
        return old;
    }
    old.holdsPlayerLines = holdsPlayerLines(*old.bytes, kind); // false for no text
    return old;
}

void mergeInto(const fs::path& file, const std::string& shownName, const OldFile& old,
               std::string_view text, SavedFileKind kind) {
    if (old.unreadable)
        throw AppError("Cannot read file " + shownName + *old.unreadable);
    std::string merged;
    try {
        // The merge is worked out in memory before anything is written, so a file that cannot be
        // merged leaves no backup behind.
        merged = mergedFileText(*old.bytes, text, kind);
    } catch (const AppError& error) {
        throw AppError("Cannot read file " + shownName + ": " + error.what());
    }
    fs::path backup = file;
    // += extends the last name without a separator, so config.cfg becomes config.cfg.bak in the
    // same folder.
    backup += ".bak";
    // The backup has to come first: if it fails, writeNamed throws and the old file is not
    // touched.
    writeNamed(backupName(shownName), [&] { replaceBackupFile(backup, *old.bytes, file); });
    writeNamed(shownName, [&] { replaceFile(file, merged); });
}

bool saveNamed(const HostLayout& layout, const NamedFile& named, const std::string& shownName,
               std::optional<SavedFileKind> kind, std::string_view text, MergeQuestion& question) {
    if (std::optional<std::string> problem = refusedName(layout, named))
        throw AppError("Cannot create file " + shownName + ": " + *problem);
    const fs::path file =
        named.ansi.empty() && named.host.empty() ? fs::path() : hostFileOf(layout, named);
    if (file.empty())
        throw AppError("Cannot create file " + shownName);
    std::error_code ec;
    // With an error code status does not throw. A missing file is simply not there and goes on to
    // the plain write; a directory also passes the check below and is left to replaceFile.
    const fs::file_status status = fs::status(file, ec);
    // A FIFO would be replaced by a plain file, a device (as root) by a regular file.
    if (fs::exists(status) && !fs::is_regular_file(status) && !fs::is_directory(status))
        throw AppError("Cannot create file " + shownName + ": not a regular file");
    if (kind && fs::is_regular_file(status)) {
        const OldFile old = readOldFile(file, *kind);
        switch (question.mergeOrReplace(shownName, old.holdsPlayerLines)) {
        case SaveChoice::Cancel:
            return false;
        case SaveChoice::Merge:
            mergeInto(file, shownName, old, text, *kind);
            return true;
        case SaveChoice::Replace:
            // Replace leaves the switch and shares the write below with new files and with text
            // that has no kind.
            break;
        }
    }
    writeNamed(shownName, [&] { replaceFile(file, text); });
    return true;
}

} // namespace

std::string listFileText(const std::vector<std::string>& items) {
    std::string content;
    for (const std::string& item : items) {
        content += item;
        content += "\r\n";
    }
    return content;
}

bool saveBlock(const HostLayout& layout, const NamedFile& file, std::optional<SavedFileKind> kind,
               std::string_view text, MergeQuestion& question) {
    const ShownName shown = shownNameOf(layout, file);
    return withShownDetail(
        shown, [&] { return saveNamed(layout, file, shown.name, kind, text, question); });
}

std::optional<NamedFile> inEngineFolder(const HostLayout& layout, const NamedFile& typed,
                                        std::optional<GameEngine> engine,
                                        std::optional<SavedFileKind> kind) {
    // An optional without a value differs from both enumerators, so a missing kind is turned away
    // here as well.
    if (!engine || (kind != SavedFileKind::Console && kind != SavedFileKind::Alias) ||
        !typed.typed || typed.typed->find_first_of("/\\") != std::string::npos ||
        namesDrivePath(typed.ansi))
        return std::nullopt;
    const std::optional<fs::path> folder = engineConfigFolder(*engine, layout);
    if (!folder)
        return std::nullopt;
    makeEngineConfigFolder(*folder);
    const fs::path path = *folder / *typed.typed;
    // The full path also becomes the typed name, so messages show the folder the file really goes
    // to and not the bare name the player gave.
    return NamedFile{ansiFromHostPath(path), path, path.string()};
}

std::string backupName(std::string_view name) {
    return std::string(name) + ".bak";
}

fs::path saveDialogFolder(const HostLayout& layout, std::string_view gameFolder, bool inBaseq2,
                          std::optional<GameEngine> engine) {
    // No engine and an engine without a folder of its own both end as nullopt and fall through to
    // the game folder.
    if (const std::optional<fs::path> own =
            engine ? engineConfigFolder(*engine, layout) : std::nullopt) {
        makeEngineConfigFolder(*own);
        return *own;
    }
    fs::path folder = hostPath(layout, gameFolder);
    std::error_code ec;
    if (inBaseq2 && fs::is_directory(folder / "baseq2", ec))
        return folder / "baseq2";
    return folder;
}

} // namespace setwright
