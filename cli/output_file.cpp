#include "cli/output_file.h"

#include "actions/output_saving.h"
#include "cli/locale_arguments.h"
#include "model/app_error.h"
#include "platform/host_paths.h"
#include "platform/windows_names.h"

namespace setwright::cli {

// The same saving as the output window's buttons: a temporary file renamed over the target.
void writeOutputFile(const HostLayout& layout, const OutputFile& file, std::string_view bytes) {
    if (namesDrivePath(file.ansi) && !kWindowsPathsAreHostPaths) {
        saveText(layout, file.ansi, bytes);
        return;
    }
    // On Windows a drive path is the host's own and is taken as typed, every character kept; it
    // is refused as the stand-in of other hosts refuses it.
    if (namesDrivePath(file.ansi))
        if (std::optional<std::string> problem = refusedWindowsPath(file.typed))
            throw AppError("Cannot create file " + file.typed + ": " + *problem);
    saveTextToHostFile(pathAsTyped(file.typed), file.typed, bytes);
}

void mergeIntoOutputFile(const HostLayout& layout, const OutputFile& file, std::string_view bytes,
                         SavedFileKind kind) {
    if (namesDrivePath(file.ansi)) {
        mergeText(layout, file.ansi, bytes, kind);
        return;
    }
    mergeTextIntoHostFile(pathAsTyped(file.typed), file.typed, bytes, kind);
}

} // namespace setwright::cli
