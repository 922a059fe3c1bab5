#!/bin/sh
# The window under Wine on a private X server, with Windows' own platform plugin:
# the installer run silently, the window's smoke test (first start, five pages, output window),
# the values it stored in Wine's registry, the installed program started from its folder with
# nothing but what the installer put there, and the silent uninstall, which leaves the player's
# files. Usage: window_under_wine.sh WINE-RUN SETUP.EXE SMOKE-TEST.EXE PICTURE-FOLDER
set -eu
wine_run=$1 setup=$2 smoke=$3 pictures=$4
[ -n "${WINEPREFIX:-}" ] || { echo "WINEPREFIX is not set: this test changes the Wine prefix" >&2; exit 2; }
drive_c=$WINEPREFIX/drive_c
folder=$drive_c/games/Tobrix
fails=0
fail() { echo "FAIL: $*" >&2; fails=$((fails + 1)); }
reg_value() { # KEY VALUE: the value's data as reg shows it, or nothing
    wine reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' | sed -n "s/^ *$2 *REG_[A-Z_]* *//p"
}
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Setwright'

# Wine's desktop belongs to the X display of the wineserver's first program: a server already
# running for programs without a display is ended, and one is started for this display. At the end
# a fresh one is left running, detached from the test's output, as the runner expects.
restart_wineserver() {
    wineserver -k >/dev/null 2>&1 || true
    wineserver -w >/dev/null 2>&1 || true
    wineserver -p >/dev/null 2>&1 </dev/null
    # Wine's helper processes inherit the output of the program that starts them: started here,
    # they hold no pipe of the test runner.
    wine wineboot >/dev/null 2>&1 </dev/null
}
restart_wineserver
trap 'DISPLAY= restart_wineserver' EXIT

# A first start: no stored state, no earlier installation.
wine reg delete 'HKCU\tobrix' /f >/dev/null 2>&1 || true
rm -rf "$folder"

wine "$setup" /S '/D=C:\games\Tobrix' </dev/null
for file in setwright.exe setwright-cli.exe Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll \
    libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll Q2SKULL.avi q2ico.ico \
    platforms/qwindows.dll platforms/qoffscreen.dll styles/qwindowsvistastyle.dll uninstall.exe; do
    [ -s "$folder/$file" ] || fail "installer: no $file"
done
[ "$(reg_value "$uninstall_key" InstallLocation)" = 'C:\games\Tobrix' ] ||
    fail "installer: uninstaller not registered"
find "$drive_c/users" -name 'Setwright for Quake II.lnk' | grep -q . || fail "installer: no Start-menu entry"

# The window on Windows' platform plugin (Wine's X11 driver on the private server).
export QT_QPA_PLATFORM=windows
"$wine_run" "$smoke" "$pictures" </dev/null || fail "window smoke test"
[ "$(reg_value 'HKCU\tobrix\tobrix' filename)" = 'c:\games\Tobrix\Q2SKULL.avi' ] ||
    fail "registry: filename is '$(reg_value 'HKCU\tobrix\tobrix' filename)'"
[ "$(reg_value 'HKCU\tobrix\tobrix' fileico)" = 'c:\games\Tobrix\q2ico.ico' ] ||
    fail "registry: fileico is '$(reg_value 'HKCU\tobrix\tobrix' fileico)'"

# The installed program on its own: no WINEPATH, no plugin path; its first paint, then it ends.
(unset QT_PLUGIN_PATH; WINEPATH='' wine 'C:\games\Tobrix\setwright.exe' --quit-after-first-paint \
    </dev/null) || fail "the installed program did not start and end"

# The player's own file in the folder stays; the uninstaller removes the rest.
echo "bind x +attack" >"$folder/player.cfg"
wine 'C:\games\Tobrix\uninstall.exe' /S </dev/null
# The uninstaller runs on as a copy of itself: its work is done when the folder holds only the
# player's file.
tries=0
while [ -e "$folder/uninstall.exe" ] && [ $tries -lt 60 ]; do sleep 1; tries=$((tries + 1)); done
left=$(cd "$folder" && find . -mindepth 1 | sort | tr '\n' ' ')
[ "$left" = "./player.cfg " ] || fail "uninstaller left: $left"
[ -z "$(reg_value "$uninstall_key" InstallLocation)" ] || fail "uninstaller: still registered"
! find "$drive_c/users" -name 'Setwright for Quake II.lnk' | grep -q . || fail "uninstaller: Start-menu entry left"
[ -n "$(reg_value 'HKCU\tobrix\tobrix' filename)" ] || fail "uninstaller removed the stored settings"
rm -f "$folder/player.cfg"

[ $fails -eq 0 ] && echo "window under Wine: passed"
exit $fails
