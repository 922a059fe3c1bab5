#!/bin/sh
# Fuzzes the file readers with libFuzzer for SECONDS each (default 60): builds build-fuzz with
# clang, makes the starting corpora and runs each target in turn.
#   clip:    the clip reader, from the program's own clip and small clips of every kind;
#   regedit: the REGEDIT4 reader of the registry file, checking that read -> write -> read gives
#            the same tree, from the files in tests/platform/regedit_seeds;
#   saved:   the reader of saved files (autoexec.bat, config.cfg, alias.cfg), from the files in
#            tests/reader/saved_file_seeds (as setwright-cli writes them, and a few by hand).
# Usage: scripts/fuzz.sh [SECONDS] [clip|regedit|saved|all]
set -eu
seconds="${1:-60}"
which="${2:-all}"
cd "$(dirname "$0")/.."
build=build-fuzz

cmake -S . -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DSETWRIGHT_FUZZ=ON -DSETWRIGHT_GUI=OFF >/dev/null

if [ "$which" = all ] || [ "$which" = clip ]; then
    work="$build/fuzz"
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
fi

if [ "$which" = all ] || [ "$which" = regedit ]; then
    work="$build/fuzz-regedit"
    cmake --build "$build" -j"$(nproc)" --target regedit_fuzz
    mkdir -p "$work/corpus" "$work/crashes"

    echo "fuzz: running the REGEDIT4 reader for $seconds seconds"
    "$build/tests/platform/regedit_fuzz" \
        -max_total_time="$seconds" \
        -max_len=65536 \
        -dict=tests/platform/regedit_fuzz.dict \
        -artifact_prefix="$work/crashes/" \
        -print_final_stats=1 \
        "$work/corpus" tests/platform/regedit_seeds
fi

if [ "$which" = all ] || [ "$which" = saved ]; then
    work="$build/fuzz-saved"
    cmake --build "$build" -j"$(nproc)" --target saved_file_fuzz
    mkdir -p "$work/corpus" "$work/crashes"

    echo "fuzz: running the reader of saved files for $seconds seconds"
    "$build/tests/reader/saved_file_fuzz" \
        -max_total_time="$seconds" \
        -dict=tests/reader/saved_file_fuzz.dict \
        -artifact_prefix="$work/crashes/" \
        -print_final_stats=1 \
        "$work/corpus" tests/reader/saved_file_seeds
fi
