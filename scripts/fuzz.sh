#!/bin/sh
# Fuzzes the clip reader and then the reader of saved files with libFuzzer, SECONDS (default 60)
# each: builds build-fuzz with clang, makes starting corpora (the program's own clip and small
# clips of every kind; the files setwright-cli writes), and runs.
# Usage: scripts/fuzz.sh [SECONDS]
set -eu
seconds="${1:-60}"
cd "$(dirname "$0")/.."
build=build-fuzz
work="$build/fuzz"

cmake -S . -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DSETWRIGHT_FUZZ=ON -DSETWRIGHT_GUI=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target avi_clip_fuzz make_fuzz_seeds setwright_install_files \
    saved_file_fuzz setwright-cli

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

# The reader of saved files starts from what the program writes.
saved="$work/saved-files"
rm -rf "$saved/seeds"
mkdir -p "$saved/seeds" "$saved/corpus" "$saved/crashes"
cli="$build/cli/setwright-cli"
choices="--set ComboBox1=61 --tick RadioButton2 --set ComboBox7=1.45 --tick CheckBox1 --tick CheckBox20 --set Edit13=mouse3"
# shellcheck disable=SC2086 # the choices are words
for command in 3dfx console alias; do
    SETWRIGHT_HOME="$saved/home" "$cli" $choices "$command" -o "$saved/seeds/$command"
done
SETWRIGHT_HOME="$saved/home" "$cli" --game-spelling console -o "$saved/seeds/game-console"

echo "fuzz: running the reader of saved files for $seconds seconds"
"$build/tests/reader/saved_file_fuzz" \
    -max_total_time="$seconds" \
    -dict=tests/reader/saved_file_fuzz.dict \
    -artifact_prefix="$saved/crashes/" \
    -print_final_stats=1 \
    "$saved/corpus" "$saved/seeds"
