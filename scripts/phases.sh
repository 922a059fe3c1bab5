# Sourced by scripts/test.sh and scripts/quick-check.sh: the number of build jobs, and a banner for
# each phase with the seconds since the start.
jobs="$(nproc)"
start=$(date +%s)
phase() { echo "== $1 (at $(($(date +%s) - start)) s)"; }
