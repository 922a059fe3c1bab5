#include "cli/output_file.h"

#include "actions/output_saving.h"
#include "actions/program_layout.h"
#include "cli/locale_arguments.h"

namespace setwright::cli {

// The same saving as the output window's buttons: a temporary file renamed over the target.
void writeOutputFile(const OutputFile& file, std::string_view bytes) {
    if (namesDrivePath(file.ansi)) {
        saveText(programHostLayout(), file.ansi, bytes);
        return;
    }
    saveTextToHostFile(pathAsTyped(file.typed), file.typed, bytes);
}

void mergeIntoOutputFile(const OutputFile& file, std::string_view bytes, SavedFileKind kind) {
    if (namesDrivePath(file.ansi)) {
        mergeText(programHostLayout(), file.ansi, bytes, kind);
        return;
    }
    mergeTextIntoHostFile(pathAsTyped(file.typed), file.typed, bytes, kind);
}

} // namespace setwright::cli
