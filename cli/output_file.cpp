#include "cli/output_file.h"

#include "platform/output_saving.h"

namespace setwright::cli {

// The same saving as the output window's buttons: a temporary file renamed over the target.
void writeOutputFile(const std::string& path, std::string_view bytes) {
    saveText(HostLayout::fromEnvironment(), path, bytes);
}

} // namespace setwright::cli
