#!/bin/sh
# Installs what is missing, builds, and runs every test: the format check, the Release build of the
# programs as they are installed, clang-tidy over the core, CLI and windows, the install and Debian
# package, then the programs and every test under AddressSanitizer and UndefinedBehaviorSanitizer
# (the windows on the offscreen platform), then the core, platform, CLI and window cross-built for
# Windows, with their tests and the windows' tests run optimised under Wine, and the installer, then
# a bounded fuzz run. Every build treats warnings as errors.
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh
. scripts/phases.sh

phase "format check (clang-format)"
scripts/check-format.sh

# The tests run natively once, under the sanitizers below; the Release build is what gets
# installed and packaged (scripts/quick-check.sh builds and runs the tests in it).
phase "build (Release, the programs as installed)"
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DSETWRIGHT_WERROR=ON -DSETWRIGHT_TESTS=OFF >/dev/null
cmake --build build -j"$jobs"

phase "clang-tidy over the core, CLI and windows"
scripts/check-tidy.sh build

phase "install, validate, run from the prefix, Debian package"
scripts/check-install.sh build

phase "build and test with sanitizers (core, platform, CLI, windows)"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DSETWRIGHT_SANITIZE=ON -DSETWRIGHT_GUI=ON \
    -DSETWRIGHT_WERROR=ON >/dev/null
cmake --build build-asan -j"$jobs"
# Leaks inside system libraries the windows load are suppressed by library (the file says which).
QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    LSAN_OPTIONS="suppressions=$(pwd)/tests/lsan-suppressions.txt" \
    ctest --test-dir build-asan --output-on-failure -j"$jobs"

phase "cross build for Windows and test under Wine (core, platform, CLI, window, installer)"
SETWRIGHT_WERROR=ON scripts/test-windows.sh build-win build

if [ -x scripts/fuzz.sh ]; then
    phase "bounded fuzz run"
    scripts/fuzz.sh 30
fi
phase "all tests passed"
