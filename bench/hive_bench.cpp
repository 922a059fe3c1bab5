// The registry hive as it grows: reading a REGEDIT4 file of N sibling keys, and one command's
// registry work on such a hive in a fresh process (a new HiveRegistry): three reads and one
// change that rewrites the file, as `setwright-cli startup --write` does at most.
#include "formats/regedit_file.h"
#include "platform/hive_registry.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

using namespace setwright;
namespace fs = std::filesystem;

std::string hiveText(std::int64_t keys) {
    std::string text = "REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\"
                       "CurrentVersion\\Explorer\\Shell Folders]\r\n"
                       "\"Desktop\"=\"c:\\\\windows\\\\desktop\"\r\n"
                       "\r\n[HKEY_CURRENT_USER\\tobrix\\tobrix]\r\n"
                       "\"filename\"=\"c:\\\\games\\\\Tobrix\\\\Q2SKULL.avi\"\r\n";
    for (std::int64_t i = 0; i < keys; ++i)
        text += "\r\n[HKEY_CURRENT_USER\\Software\\key" + std::to_string(i) +
                "]\r\n\"value\"=\"text\"\r\n";
    return text;
}

void BM_ParseRegedit4(benchmark::State& state) {
    const std::string text = hiveText(state.range(0));
    for (auto _ : state) {
        RegistryDocument document = parseRegedit4(text);
        benchmark::DoNotOptimize(document.roots.subkeys().data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_ParseRegedit4)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_HiveCommand(benchmark::State& state) {
    std::string folder = (fs::temp_directory_path() / "setwright-hive-bench-XXXXXX").string();
    if (::mkdtemp(folder.data()) == nullptr) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const fs::path file = fs::path(folder) / "user.reg";
    std::ofstream(file, std::ios::binary) << hiveText(state.range(0));
    int round = 0;
    for (auto _ : state) {
        HiveRegistry registry(file, "c:\\windows\\desktop");
        benchmark::DoNotOptimize(registry.readValue("tobrix\\tobrix", "filename"));
        benchmark::DoNotOptimize(registry.readValue("tobrix\\tobrix", "fileico"));
        benchmark::DoNotOptimize(registry.readValue(shellFoldersKey, desktopValueName));
        registry.setStringValue("tobrix\\tobrix", "round", std::to_string(++round));
    }
    fs::remove_all(folder);
}
BENCHMARK(BM_HiveCommand)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
