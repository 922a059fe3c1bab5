#include "cli/output_file.h"

#include "cli/locale_arguments.h"
#include "platform/output_saving.h"

namespace setwright::cli {

// The same saving as the output window's buttons: a temporary file renamed over the target.
void writeOutputFile(const OutputFile& file, std::string_view bytes) {
    if (namesDrivePath(file.ansi)) {
        saveText(HostLayout::fromEnvironment(), file.ansi, bytes);
        return;
    }
    saveTextToHostFile(pathAsTyped(file.typed), file.typed, bytes);
}

} // namespace setwright::cli
