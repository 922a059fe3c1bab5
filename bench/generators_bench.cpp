// In-process cost of one generation, for each of the four outputs, from the default options.
#include "generators/generators.h"
#include "model/gamma_store.h"
#include "model/option_values.h"

#include <benchmark/benchmark.h>

namespace {

using namespace setwright;

// The gamma store and the buffers are created inside the loop, so each round starts fresh and
// their construction is part of the measured time.
void BM_ThreeDfxBlock(benchmark::State& state) {
    const OptionValues options;
    for (auto _ : state) {
        GammaStore gamma;
        OutputBuffers buffers;
        makeThreeDfxBlock(options, gamma, buffers);
        benchmark::DoNotOptimize(buffers.threeDfx().data());
    }
}
BENCHMARK(BM_ThreeDfxBlock);

// Here the buffers outlive the loop: later rounds write into ones already used, and their
// construction is not timed.
void BM_ConsoleBlock(benchmark::State& state) {
    const OptionValues options;
    OutputBuffers buffers;
    for (auto _ : state) {
        makeConsoleBlock(options, buffers);
        benchmark::DoNotOptimize(buffers.console().data());
    }
}
BENCHMARK(BM_ConsoleBlock);

// Differs from BM_ConsoleBlock only in the spelling argument, so the two results can be compared
// directly.
void BM_ConsoleBlockGameSpelling(benchmark::State& state) {
    const OptionValues options;
    OutputBuffers buffers;
    for (auto _ : state) {
        makeConsoleBlock(options, buffers, ConsoleSpelling::Game);
        benchmark::DoNotOptimize(buffers.console().data());
    }
}
BENCHMARK(BM_ConsoleBlockGameSpelling);

// Starts from the defaults and ticks seven boxes before the loop, which keeps that setup out of
// the timing. The buffers are new in each round.
void BM_AliasBlocks(benchmark::State& state) {
    OptionValues options;
    for (const char* box : {"CheckBox1", "CheckBox2", "CheckBox3", "CheckBox15", "CheckBox18",
                            "CheckBox19", "CheckBox20"})
        options.setChecked(box, true);
    for (auto _ : state) {
        OutputBuffers buffers;
        makeAliasBlocks(options, buffers);
        benchmark::DoNotOptimize(buffers.aliasText().data());
    }
}
BENCHMARK(BM_AliasBlocks);

// Both combo boxes are set ahead of the loop; building and destroying the plan is what gets timed.
void BM_StartupPlan(benchmark::State& state) {
    OptionValues options;
    options.setText("ComboBox35", "1");
    options.setText("ComboBox36", "1");
    for (auto _ : state) {
        auto plan = planStartupShortcuts(options);
        benchmark::DoNotOptimize(plan.data());
    }
}
BENCHMARK(BM_StartupPlan);

} // namespace

BENCHMARK_MAIN();
