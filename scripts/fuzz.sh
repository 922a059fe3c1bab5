#!/bin/sh
# Fuzzes the file readers with libFuzzer for SECONDS each (default 60): builds build-fuzz with
# clang, makes the starting corpora and runs the targets side by side, sharing the cores; each
# one's output is kept in its folder (fuzz.log) and shown whole if it fails.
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

# Warnings are errors here too: clang warns about some things GCC lets pass.
cmake -S . -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DSETWRIGHT_FUZZ=ON -DSETWRIGHT_GUI=OFF -DSETWRIGHT_WERROR=ON >/dev/null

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

targets=""
if wanted clip; then targets="$targets avi_clip_fuzz make_fuzz_seeds setwright_install_files"; fi
if wanted regedit; then targets="$targets regedit_fuzz"; fi
if wanted saved; then targets="$targets saved_file_fuzz"; fi
# shellcheck disable=SC2086 # one word per target
cmake --build "$build" -j"${SETWRIGHT_JOBS:-$(nproc)}" --target $targets

# start WORK WHAT FUZZER DICT SEEDS [OPTION...]: runs fuzz in the background, its output in
# WORK/fuzz.log.
pids="" works=""
start() {
    start_work="$1" start_what="$2"
    shift 2
    mkdir -p "$start_work"
    fuzz "$start_what" "$start_work" "$@" >"$start_work/fuzz.log" 2>&1 &
    pids="$pids $!"
    works="$works $start_work"
}

if wanted clip; then
    work="$build/fuzz"
    rm -rf "$work/seeds"
    mkdir -p "$work/seeds"
    "$build/tests/formats/make_fuzz_seeds" "$work/seeds"
    cp "$build/assets/generated/Q2SKULL.avi" "$work/seeds/"
    start "$work" "the clip reader" "$build/tests/formats/avi_clip_fuzz" \
        tests/formats/avi_clip_fuzz.dict "$work/seeds"
fi
if wanted regedit; then
    start "$build/fuzz-regedit" "the REGEDIT4 reader" "$build/tests/formats/regedit_fuzz" \
        tests/formats/regedit_fuzz.dict tests/formats/regedit_seeds -max_len=65536
fi
if wanted saved; then
    start "$build/fuzz-saved" "the reader of saved files" "$build/tests/reader/saved_file_fuzz" \
        tests/reader/saved_file_fuzz.dict tests/reader/saved_file_seeds
fi

failed=0
# shellcheck disable=SC2086 # one word per folder
set -- $works
for pid in $pids; do
    if wait "$pid"; then
        head -n 1 "$1/fuzz.log"
        tail -n 12 "$1/fuzz.log"
    else
        cat "$1/fuzz.log"
        echo "fuzz: failed; crashing inputs are in $1/crashes" >&2
        failed=1
    fi
    shift
done
exit "$failed"
