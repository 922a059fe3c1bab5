#!/bin/sh
# Runs clang-tidy (the repository's .clang-tidy; ui/.clang-tidy for the windows) over the core
# (model, generators, reader, formats, platform, actions), cli and ui, with the compile commands of
# a configured build folder. Any finding fails. Usage: scripts/check-tidy.sh [BUILD-FOLDER]
# (default: build)
set -eu
cd "$(dirname "$0")/.."
. scripts/phases.sh
build=${1:-build}
[ -f "$build/compile_commands.json" ] || {
    echo "no $build/compile_commands.json: configure $build first" >&2
    exit 1
}
root=$(pwd)
# The windows' files are compiled with GCC's precompiled Qt headers, which clang cannot read; in
# a copy of the compile commands they go without, as each file includes what it uses.
mkdir -p "$build/tidy"
sed 's# -include [^ ]*/cmake_pch\.hxx##g' "$build/compile_commands.json" \
    >"$build/tidy/compile_commands.json"
# -quiet keeps the per-file banners out; clang-tidy names each finding itself.
run-clang-tidy -quiet -j"$jobs" -p "$build/tidy" \
    -extra-arg=-Wno-unknown-warning-option \
    "^$root/(model|generators|reader|formats|platform|actions|cli|ui)/"
