#!/bin/sh
# Runs clang-tidy (the repository's .clang-tidy) over the core: model, generators, reader,
# formats, platform, actions and cli, with the compile commands of a configured build folder.
# Any finding fails. Usage: scripts/check-tidy.sh [BUILD-FOLDER]   (default: build)
set -eu
cd "$(dirname "$0")/.."
build=${1:-build}
[ -f "$build/compile_commands.json" ] || {
    echo "no $build/compile_commands.json: configure $build first" >&2
    exit 1
}
root=$(pwd)
# -quiet keeps the per-file banners out; clang-tidy names each finding itself.
run-clang-tidy -quiet -j"$(nproc)" -p "$build" \
    -extra-arg=-Wno-unknown-warning-option \
    "^$root/(model|generators|reader|formats|platform|actions|cli)/"
