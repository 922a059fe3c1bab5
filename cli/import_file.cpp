#include "cli/import_file.h"

#include "actions/saved_file_import.h"
#include "cli/locale_arguments.h"

namespace setwright::cli {

bool importFile(const HostLayout& layout, const std::string& ansiPath, const std::string& typedPath,
                OptionValues& options, GammaStore& gamma, std::string& ownAliases,
                char decimalSeparator, std::ostream& err) {
    const ImportedFile imported =
        importSavedFile(layout, NamedFile{ansiPath, pathAsTyped(typedPath), typedPath}, options,
                        gamma, decimalSeparator, [&options](std::string_view field, bool checked) {
                            options.setChecked(field, checked);
                        });
    err << importWarnings(imported, decimalSeparator);
    if (!imported.content.ownAliases.empty())
        ownAliases = imported.content.ownAliases;
    return !imported.report.problems.empty();
}

} // namespace setwright::cli
