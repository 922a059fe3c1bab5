#!/bin/sh
# setwright-cli.exe under Wine, checked from the build host:
# - every command writes the same bytes as the host build's setwright-cli (when one is given);
# - "uninstall" removes values that Wine's own "reg add" put in HKEY_CURRENT_USER\tobrix\tobrix;
# - "startup --write" puts its shortcut on Wine's desktop, and "start" on that shortcut starts the
#   program at the target path with exactly the plan's arguments in the plan's working folder;
# - no user.reg file appears: on Windows the registry is Windows' own.
# Usage: end_to_end.sh WINE SETWRIGHT-CLI.EXE START_PROBE.EXE [HOST-SETWRIGHT-CLI]
set -eu
wine=$1 cli=$2 probe=$3 host_cli=${4:-}
: "${WINEPREFIX:?WINEPREFIX names the Wine prefix to work in}"
export WINEDEBUG=-all

work=$(mktemp -d)
game="$WINEPREFIX/drive_c/quake2"
cleanup() {
    rm -rf "$work" "$game"
    "$wine" reg delete 'HKCU\tobrix' /f >/dev/null 2>&1 || true # the shortcuts' settings store made it
}
trap cleanup EXIT
export SETWRIGHT_HOME="$work/home"

fail() {
    printf 'FAIL: %s\n' "$*" >&2
    exit 1
}

# The same bytes from both builds, for each command and a few option sets.
if [ -n "$host_cli" ]; then
    # Typed in UTF-8 on both sides, converted to Windows-1252 by each build ("?" where it cannot).
    export LC_ALL=C.UTF-8
    typed=$(printf 'Edit5=c:\\spiele\\qu\303\244ke\342\202\254\344\270\255')
    for options in "" "--set ComboBox20=0 --tick CheckBox4" "--set Edit5=d:\\games\\q2 --set edit9=base2" \
        "--set $typed"; do
        for command in 3dfx console alias startup; do
            # shellcheck disable=SC2086
            "$wine" "$cli" $options "$command" >"$work/windows.out" 2>"$work/windows.err" || true
            # shellcheck disable=SC2086
            "$host_cli" $options "$command" >"$work/host.out" 2>"$work/host.err" || true
            cmp -s "$work/windows.out" "$work/host.out" ||
                fail "'$options $command' differs from the host build's output"
            cmp -s "$work/windows.err" "$work/host.err" ||
                fail "'$options $command' differs from the host build's messages"
        done
    done
    echo "outputs: the same bytes as $host_cli"
fi

# Partial Uninstall removes what another program stored.
"$wine" reg add 'HKCU\tobrix\tobrix' /v filename /t REG_SZ /d 'c:\games\Tobrix\Q2SKULL.avi' /f \
    >/dev/null 2>&1 || fail "wine reg add"
"$wine" reg add 'HKCU\tobrix\other' /v kept /t REG_DWORD /d 7 /f >/dev/null 2>&1 ||
    fail "wine reg add"
out=$("$wine" "$cli" uninstall) || fail "uninstall failed"
[ "$out" = "Registry values are removed" ] || fail "uninstall printed '$out'"
if "$wine" reg query 'HKCU\tobrix' >/dev/null 2>&1; then
    fail "HKCU\\tobrix is still there after uninstall"
fi
printf '%s\n' 'uninstall: HKCU\tobrix removed'

# Each shortcut starts the game program with its plan's arguments in the plan's folder.
mkdir -p "$game"
cp "$probe" "$game/quake2.exe"
desktop_value=$("$wine" reg query \
    'HKCU\Software\Microsoft\Windows\CurrentVersion\Explorer\Shell Folders' /v Desktop |
    tr -d '\r' | sed -n 's/^ *Desktop *REG_[A-Z_]* *//p')
[ -n "$desktop_value" ] || fail "Wine records no desktop folder"
desktop=$(WINEDEBUG=-all winepath -u "$desktop_value" 2>/dev/null)
record="$game/start_probe_record.txt"
lower() { printf '%s' "$1" | tr 'A-Z' 'a-z'; }
# The listing doubles a backslash; these plans hold no other escaped character.
unescape() { printf '%s' "$1" | sed 's/\\\\/\\/g'; }

check_shortcut() { # NAME ARGUMENTS
    shortcut="$desktop/$1"
    [ -f "$shortcut" ] || fail "no shortcut at $shortcut"
    rm -f "$record"
    "$wine" start /unix "$shortcut" >/dev/null 2>&1 || fail "wine start on $1"
    waited=0
    while [ ! -s "$record" ] && [ "$waited" -lt 60 ]; do
        sleep 1
        waited=$((waited + 1))
    done
    [ -s "$record" ] || fail "$1 did not start $game/quake2.exe"
    command_line=$(sed -n 1p "$record")
    folder=$(sed -n 2p "$record")
    [ "$(lower "$folder")" = 'c:\quake2' ] || fail "$1 started in '$folder', not c:\\quake2"
    case "$(lower "$command_line")" in
    'c:\quake2\quake2.exe '* | '"c:\quake2\quake2.exe" '*) ;;
    *) fail "$1 started as '$command_line'" ;;
    esac
    tail=${command_line#*quake2.exe\" }
    [ "$tail" != "$command_line" ] || tail=${command_line#*quake2.exe }
    [ "$tail" = "$2" ] || fail "$1 started with '$tail', the plan has '$2'"
    printf '%s\n' "start: $desktop_value\\$1 started c:\\quake2\\quake2.exe with its arguments"
}

for options in "" "--set ComboBox35=1 --set ComboBox36=1"; do
    # shellcheck disable=SC2086
    plan=$("$wine" "$cli" $options startup) || fail "startup failed"
    # shellcheck disable=SC2086
    "$wine" "$cli" $options startup --write >/dev/null || fail "startup --write failed"
    printf '%s\n' "$plan" | while IFS="$(printf '\t')" read -r kind arguments; do
        case "$kind" in
        plain-start) name="Q2startup by Tobrix.lnk" ;;
        dedicated-server) name="Q2dedicatedstartup by Tobrix.lnk" ;;
        listen-server) name="Q2listenstartup by Tobrix.lnk" ;;
        *) fail "unknown shortcut kind '$kind'" ;;
        esac
        check_shortcut "$name" "$(unescape "$arguments")"
    done
done

# No hive file anywhere the program could have put one.
found=$(find "$work" "$WINEPREFIX/drive_c" -iname user.reg 2>/dev/null || true)
[ -z "$found" ] || fail "a user.reg appeared: $found"
echo "no user.reg written"
