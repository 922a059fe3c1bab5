#!/bin/sh
# Installs what is missing, builds, and runs every test: the normal build, then the core and
# platform again under AddressSanitizer and UndefinedBehaviorSanitizer, then a bounded fuzz run.
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs="$(nproc)"

echo "== build and test (RelWithDebInfo)"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$jobs"
QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure -j"$jobs"

echo "== build and test with sanitizers (core, platform, CLI)"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DSETWRIGHT_SANITIZE=ON -DSETWRIGHT_GUI=OFF >/dev/null
cmake --build build-asan -j"$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir build-asan --output-on-failure -j"$jobs"

if [ -x scripts/fuzz.sh ]; then
    echo "== bounded fuzz run"
    scripts/fuzz.sh 60
fi
echo "== all tests passed"
