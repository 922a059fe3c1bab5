#!/bin/sh
# The Windows .zip as a player uses it, under Wine (run by scripts/test-windows.sh, in its Wine
# prefix): unpacked into a folder of its own, setwright.exe started from there with nothing from
# the build (no QT_* or WINEQT_* variable, no WINEPATH). Its first start, with no stored state and
# no c:\games\Tobrix\, is answered by closing the question (the offered folder): the program puts
# its clip and icon there itself and paints its window, no "Cannot open AVI." waiting. Then
# --screenshot writes every picture from that folder.
# Usage: scripts/check-windows-zip.sh ZIP CLOSE-WINDOW.EXE WORK-FOLDER   (on a display: xvfb-run)
set -eu
zip=$(realpath "$1") closer=$(realpath "$2") work=$3
# shellcheck source=scripts/wine_session.sh
. "$(dirname "$0")/wine_session.sh"
for name in $(env | sed -n 's/^\(\(WINE\)\{0,1\}QT_[A-Za-z0-9_]*\)=.*/\1/p'); do unset "$name"; done
export WINEPATH=''

rm -rf "$work"
mkdir -p "$work"
(cd "$work" && unzip -q "$zip")
folder=$(echo "$work"/setwright-*-windows-x86_64)
[ -f "$folder/setwright.exe" ] || { echo "FAIL: no setwright.exe in the zip's folder" >&2; exit 1; }

use_wineserver_of_this_display
forget_earlier_starts "$WINEPREFIX/drive_c/games/Tobrix"
timeout 120 wine "$folder/setwright.exe" --quit-after-first-paint </dev/null >"$work/first-start.log" 2>&1 &
program=$!
wine "$closer" "Install location" 60 </dev/null || fail "first start: no question asked"
wait $program || fail "first start: did not paint and end (a message box such as \"Cannot open AVI.\" waits)"
for file in Q2SKULL.avi q2ico.ico; do
    cmp -s "$folder/$file" "$WINEPREFIX/drive_c/games/Tobrix/$file" ||
        fail "first start: c:\\games\\Tobrix\\$file is not the program's own"
done
stored=$(wine reg query 'HKCU\tobrix\tobrix' /v filename 2>/dev/null | tr -d '\r' |
    sed -n 's/^ *filename *REG_SZ *//p')
[ "$stored" = 'c:\games\Tobrix\Q2SKULL.avi' ] || fail "first start: filename is '$stored'"

# The pictures, drawn on the offscreen platform deployed beside the program; the letters come from
# the prefix's Fonts folder, where scripts/test-windows.sh put Wine's own fonts.
timeout 120 wine "$folder/setwright.exe" --screenshot "$work/screenshots" --dpi 96 </dev/null \
    >"$work/screenshot.log" 2>&1 || fail "--screenshot: $(tail -n 3 "$work/screenshot.log")"
for picture in main-1-3dfx main-2-command-line main-3-console main-4-alias main-5-about \
    output-window custom-alias-window; do
    [ -s "$work/screenshots/$picture.png" ] || fail "--screenshot: no $picture.png"
done

[ $fails -eq 0 ] && echo "the Windows zip under Wine: passed"
exit $fails
