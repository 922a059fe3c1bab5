// libFuzzer target: any bytes given to the reader of saved files are either refused with
// AppError or read into values that apply through the field checks and write the three outputs.
#include "generators/generators.h"
#include "model/app_error.h"
#include "reader/apply_saved_file.h"
#include "reader/saved_file.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace setwright;
    try {
        const SavedFileContent content = readSavedFile({reinterpret_cast<const char*>(data), size});
        OptionValues options;
        GammaStore gamma;
        applySavedFile(content, options, gamma, '.', [&options](std::string_view field, bool on) {
            options.setChecked(field, on);
        });
        OutputBuffers buffers;
        makeThreeDfxBlock(options, gamma, buffers);
        makeConsoleBlock(options, buffers, ConsoleSpelling::Game);
        makeAliasBlocks(options, buffers);
        buffers.appendAlias(content.ownAliases);
    } catch (const AppError&) {
    }
    return 0;
}
