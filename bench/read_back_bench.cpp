// In-process cost of reading a saved file back and applying it to fresh fields: the console file
// (22 settings through their checks) and the alias file with all seven blocks.
#include "generators/generators.h"
#include "model/gamma_store.h"
#include "model/option_values.h"
#include "reader/apply_saved_file.h"
#include "reader/saved_file.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {

using namespace setwright;

// Joins the lines into file text, ending each one, the last included, with CR LF.
std::string lines(const std::vector<std::string>& list) {
    std::string text;
    for (const std::string& line : list)
        text += line + "\r\n";
    return text;
}

// Shared timing loop. The file text is built once by the caller, outside the loop. The option
// values and gamma store are made anew in each pass because applying the file changes them, so
// their construction is part of the measured time.
void readBack(benchmark::State& state, const std::string& file) {
    for (auto _ : state) {
        OptionValues options;
        GammaStore gamma;
        const ImportReport report = applySavedFile(
            readSavedFile(file), options, gamma, '.',
            [&options](std::string_view field, bool on) { options.setChecked(field, on); });
        // Keeps the compiler from dropping the report as an unused result.
        benchmark::DoNotOptimize(report.set.data());
    }
}

void BM_ReadBackConsoleFile(benchmark::State& state) {
    OptionValues options;
    options.setText("ComboBox11", "110");
    OutputBuffers buffers;
    makeConsoleBlock(options, buffers);
    readBack(state, lines(buffers.console()));
}
BENCHMARK(BM_ReadBackConsoleFile);

void BM_ReadBackAliasFile(benchmark::State& state) {
    OptionValues options;
    // Ticks the box of each alias block, so that the generated text holds all seven.
    for (const char* box : {"CheckBox1", "CheckBox2", "CheckBox3", "CheckBox15", "CheckBox18",
                            "CheckBox19", "CheckBox20"})
        options.setChecked(box, true);
    OutputBuffers buffers;
    makeAliasBlocks(options, buffers);
    readBack(state, buffers.aliasText());
}
BENCHMARK(BM_ReadBackAliasFile);

} // namespace

BENCHMARK_MAIN();
