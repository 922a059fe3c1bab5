#!/bin/sh
# Installs what is missing, builds, and starts the program (SETWRIGHT_JOBS build jobs, one per
# core by default).
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j"${SETWRIGHT_JOBS:-$(nproc)}" --target setwright
exec build/ui/setwright "$@"
