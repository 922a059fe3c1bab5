#!/bin/sh
# Builds in release mode and prints the performance table: start-up and peak memory against a
# bare Qt Widgets window, the animation's CPU while idle, and the command-line generator costs.
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh >/dev/null
build=build-bench
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DSETWRIGHT_BENCH=ON >/dev/null
cmake --build "$build" -j"${SETWRIGHT_JOBS:-$(nproc)}" --target setwright setwright-cli baseline_window launch_measure generators_bench read_back_bench hive_bench >/dev/null

export QT_QPA_PLATFORM=offscreen
home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
export SETWRIGHT_HOME="$home"
# A configured home: the settings section points at the clip of the default install folder, so the
# program starts without the first-start question and plays its animation; a desktop folder is
# recorded for the launchers the start-up writes.
printf 'REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders]\r\n"Desktop"="c:\\\\windows\\\\desktop"\r\n\r\n[HKEY_CURRENT_USER\\tobrix]\r\n\r\n[HKEY_CURRENT_USER\\tobrix\\tobrix]\r\n"filename"="c:\\\\games\\\\Tobrix\\\\Q2SKULL.avi"\r\n"fileico"="c:\\\\games\\\\Tobrix\\\\q2ico.ico"\r\n' >"$home/user.reg"
"$build/cli/setwright-cli" startup --write >/dev/null # creates drive_c with the install data

m="$build/bench/launch_measure"
runs="${BENCH_RUNS:-15}"
pair="$($m pair "$runs" -- "$build/ui/setwright" --quit-after-first-paint -- "$build/bench/baseline_window")"
idle="$($m idle 2 10 -- "$build/ui/setwright")"

val() { echo "$1" | tr ' ' '\n' | sed -n "s/^$2=//p"; }
# Instructions to the first paint under callgrind: unlike the wall clock, the count does not move
# with the machine's load or speed.
instructions() {
    valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" 2>&1 | sed -n 's/.*Collected : //p'
}
ins_a="$(instructions "$build/ui/setwright" --quit-after-first-paint)"
ins_b="$(instructions "$build/bench/baseline_window")"

echo "| Figure | setwright | baseline | ratio | target |"
echo "|---|---|---|---|---|"
echo "| start-up to first paint (median of $runs, ms) | $(val "$pair" wall_ms_a) | $(val "$pair" wall_ms_b) | $(val "$pair" wall_ratio) | <= 1.3 |"
echo "| start-up to first paint (callgrind, M instructions) | $(echo "scale=1; $ins_a / 1000000" | bc) | $(echo "scale=1; $ins_b / 1000000" | bc) | $(echo "scale=2; $ins_a / $ins_b" | bc) | <= 1.3 |"
echo "| peak resident memory (median, KiB) | $(val "$pair" rss_kb_a) | $(val "$pair" rss_kb_b) | $(val "$pair" rss_ratio) | <= 1.3 |"
echo "| animation CPU over 10 s idle (% of one core) | $(val "$idle" cpu_percent) | | | < 1 |"
for cmd in 3dfx console alias startup; do
    echo "| setwright-cli $cmd, whole process (median, ms) | $(val "$($m single 20 -- "$build/cli/setwright-cli" "$cmd")" wall_ms) | | | |"
done
# A registry hive of 100,000 sibling keys: the first run makes the program's keys, the rest are
# measured.
big="$home/big"
mkdir -p "$big"
{
    printf 'REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders]\r\n"Desktop"="c:\\\\windows\\\\desktop"\r\n'
    seq 0 99999 | sed 's/.*/\r\n[HKEY_CURRENT_USER\\Software\\key&]\r\n"value"="text"\r/'
} >"$big/user.reg"
SETWRIGHT_HOME="$big" "$build/cli/setwright-cli" startup --write >/dev/null
echo "| setwright-cli startup --write, 100,000-key hive (median, ms) | $(val "$(SETWRIGHT_HOME="$big" $m single 5 -- "$build/cli/setwright-cli" startup --write)" wall_ms) | | | < 1000 |"
echo
echo "In-process generation and reading back (Google Benchmark):"
"$build/bench/generators_bench" --benchmark_format=console 2>/dev/null | grep '^BM_'
"$build/bench/read_back_bench" --benchmark_format=console 2>/dev/null | grep '^BM_'
"$build/bench/hive_bench" --benchmark_format=console 2>/dev/null | grep '^BM_'
echo
echo "Machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //'), $(. /etc/os-release && echo "$PRETTY_NAME")"
