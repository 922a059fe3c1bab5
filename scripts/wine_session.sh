# shellcheck shell=sh
# Sourced by scripts/check-windows-zip.sh and tests/platform/windows/window_under_wine.sh, which
# run the program under Wine on a private X server and change the Wine prefix (WINEPREFIX) to do it.

[ -n "${WINEPREFIX:-}" ] || { echo "WINEPREFIX is not set: this check changes the Wine prefix" >&2; exit 2; }
fails=0
fail() { echo "FAIL: $*" >&2; fails=$((fails + 1)); }

# Wine's desktop belongs to the X display of the wineserver's first program: a server already
# running for programs without a display is ended, and one is started for this display.
restart_wineserver() {
    wineserver -k >/dev/null 2>&1 || true
    wineserver -w >/dev/null 2>&1 || true
    wineserver -p >/dev/null 2>&1 </dev/null
    # Wine's helper processes inherit the output of the program that starts them: started here,
    # they hold no pipe of the caller.
    wine wineboot >/dev/null 2>&1 </dev/null
}

# A wineserver of this display until the caller ends; then a fresh one without a display is left
# running, detached from the caller's output, as the test runner expects.
use_wineserver_of_this_display() {
    restart_wineserver
    trap 'DISPLAY="" restart_wineserver' EXIT
}

# A first start: no stored state, and no install folder FOLDER (the host path of c:\games\Tobrix).
forget_earlier_starts() {
    wine reg delete 'HKCU\tobrix' /f >/dev/null 2>&1 || true
    rm -rf "$1"
}
