#!/bin/sh
# with_window_manager.sh COMMAND...: runs COMMAND as a Qt program on a private X server (Xvfb, a
# free display number) with a window manager (openbox), the way it runs on a player's desktop.
set -eu
if [ -z "${SETWRIGHT_IN_XVFB:-}" ]; then
    export SETWRIGHT_IN_XVFB=1
    exec xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" "$0" "$@"
fi
openbox >/dev/null 2>&1 &
wm=$!
trap 'kill "$wm" 2>/dev/null' EXIT
# The window manager is up once it has announced itself on the root window.
tries=0
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
    tries=$((tries + 1))
    if [ "$tries" -gt 200 ]; then
        echo "with_window_manager.sh: openbox did not start" >&2
        exit 1
    fi
    sleep 0.05
done
QT_QPA_PLATFORM=xcb "$@"
