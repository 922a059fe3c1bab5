#!/bin/sh
# Fuzzes the file readers with libFuzzer for SECONDS each (default 60): builds build-fuzz with
# clang, makes the starting corpora and runs each target in turn.
#   clip:    the clip reader, from the program's own clip and small clips of every kind;
#   regedit: the REGEDIT4 reader of the registry file, checking that read -> write -> read gives
#            the same tree, from the files in tests/formats/regedit_seeds;
#   saved:   the reader of saved files (autoexec.bat, config.cfg, alias.cfg), from the files in
#            tests/reader/saved_file_seeds (as setwright-cli writes them, and a few by hand).
# Usage: scripts/fuzz.sh [SECONDS] [clip|regedit|saved|all]
set -eu
seconds="${1:-60}"
which="${2:-all}"
cd "$(dirname "$0")/.."
build="build-fuzz"

case "$which" in
all | clip | regedit | saved) ;;
*)
    echo "usage: scripts/fuzz.sh [SECONDS] [clip|regedit|saved|all]" >&2
    exit 2
    ;;
esac

cmake -S . -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DSETWRIGHT_FUZZ=ON -DSETWRIGHT_GUI=OFF >/dev/null

# wanted NAME: whether NAME is one of the targets asked for.
wanted() {
    [ "$which" = all ] || [ "$which" = "$1" ]
}

# fuzz WHAT WORK FUZZER DICT SEEDS [OPTION...]: runs the built fuzzer for $seconds, keeping its
# corpus and any crashing input under WORK.
fuzz() {
    what="$1" work="$2" fuzzer="$3" dict="$4" seeds="$5"
    shift 5
    mkdir -p "$work/corpus" "$work/crashes"
    echo "fuzz: running $what for $seconds seconds"
    "$fuzzer" \
        -max_total_time="$seconds" \
        -dict="$dict" \
        -artifact_prefix="$work/crashes/" \
        -print_final_stats=1 \
        "$@" \
        "$work/corpus" "$seeds"
}

if wanted clip; then
    work="$build/fuzz"
    cmake --build "$build" -j"$(nproc)" --target avi_clip_fuzz make_fuzz_seeds setwright_install_files
    rm -rf "$work/seeds"
    mkdir -p "$work/seeds"
    "$build/tests/formats/make_fuzz_seeds" "$work/seeds"
    cp "$build/assets/generated/Q2SKULL.avi" "$work/seeds/"
    fuzz "the clip reader" "$work" "$build/tests/formats/avi_clip_fuzz" \
        tests/formats/avi_clip_fuzz.dict "$work/seeds"
fi

if wanted regedit; then
    cmake --build "$build" -j"$(nproc)" --target regedit_fuzz
    fuzz "the REGEDIT4 reader" "$build/fuzz-regedit" "$build/tests/formats/regedit_fuzz" \
        tests/formats/regedit_fuzz.dict tests/formats/regedit_seeds -max_len=65536
fi

if wanted saved; then
    cmake --build "$build" -j"$(nproc)" --target saved_file_fuzz
    fuzz "the reader of saved files" "$build/fuzz-saved" "$build/tests/reader/saved_file_fuzz" \
        tests/reader/saved_file_fuzz.dict tests/reader/saved_file_seeds
fi
