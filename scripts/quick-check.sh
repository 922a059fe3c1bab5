#!/bin/sh
# The day-to-day check: the format check, an incremental Release build with warnings as errors (the
# same build folder and options as scripts/test.sh, through ccache when it is installed) and every
# test except the install and package checks and the Windows leg under Wine. Extra arguments go
# to ctest, for example: scripts/quick-check.sh -R choice_box
set -eu
cd "$(dirname "$0")/.."
. scripts/phases.sh

phase "format check (clang-format)"
scripts/check-format.sh

phase "build (Release, warnings as errors)"
launcher=""
if command -v ccache >/dev/null 2>&1; then
    launcher="-DCMAKE_CXX_COMPILER_LAUNCHER=ccache"
    # One cache for every checkout of the project on this machine.
    CCACHE_BASEDIR="${CCACHE_BASEDIR:-$(pwd)}"
    # Files compiled with a precompiled header are cached too (the settings ccache asks for them).
    CCACHE_SLOPPINESS="${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}"
    export CCACHE_BASEDIR CCACHE_SLOPPINESS
fi
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DSETWRIGHT_WERROR=ON -DSETWRIGHT_TESTS=ON $launcher \
    >/dev/null
cmake --build build -j"$jobs"

phase "tests (no install check, no Windows leg)"
QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure -j"$jobs" "$@"
phase "quick check passed"
