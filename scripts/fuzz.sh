#!/bin/sh
# Fuzzes the clip reader with libFuzzer for SECONDS (default 60): builds build-fuzz with clang,
# makes a starting corpus from the program's own clip and small clips of every kind, and runs.
# Usage: scripts/fuzz.sh [SECONDS]
set -eu
seconds="${1:-60}"
cd "$(dirname "$0")/.."
build=build-fuzz
work="$build/fuzz"

cmake -S . -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DSETWRIGHT_FUZZ=ON -DSETWRIGHT_GUI=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target avi_clip_fuzz make_fuzz_seeds setwright_install_files

rm -rf "$work/seeds"
mkdir -p "$work/seeds" "$work/corpus" "$work/crashes"
"$build/tests/clip/make_fuzz_seeds" "$work/seeds"
cp "$build/assets/generated/Q2SKULL.avi" "$work/seeds/"

echo "fuzz: running the clip reader for $seconds seconds"
"$build/tests/clip/avi_clip_fuzz" \
    -max_total_time="$seconds" \
    -dict=tests/clip/avi_clip_fuzz.dict \
    -artifact_prefix="$work/crashes/" \
    -print_final_stats=1 \
    "$work/corpus" "$work/seeds"
