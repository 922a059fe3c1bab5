# Sourced by scripts/test.sh, scripts/quick-check.sh and scripts/check-tidy.sh: the number of build
# jobs (SETWRIGHT_JOBS, or one per core), and a banner for each phase with the seconds since the
# start.
jobs="${SETWRIGHT_JOBS:-$(nproc)}"
start=$(date +%s)
phase() { echo "== $1 (at $(($(date +%s) - start)) s)"; }
