#!/bin/sh
# Checks that every C++ source and header of the project is as the repository's .clang-format
# writes it (build folders left out). With --fix, formats them instead.
# Usage: scripts/check-format.sh [--fix]
set -eu
cd "$(dirname "$0")/.."
sources() {
    find . \( -path './build*' -o -path ./.git \) -prune -o \( -name '*.cpp' -o -name '*.h' \) \
        -type f -print | sort
}
if [ "${1:-}" = "--fix" ]; then
    sources | xargs clang-format -i
else
    sources | xargs clang-format --dry-run -Werror
fi
