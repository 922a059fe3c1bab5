#!/bin/sh
# with_window_manager.sh COMMAND...: runs COMMAND as a Qt program on a private X server (Xvfb, a
# free display number) with a window manager (openbox), the way it runs on a player's desktop.
# SETWRIGHT_XVFB_SCREEN gives the screen size (default 1280x1024); see SETWRIGHT_PANEL_HEIGHT below.
set -eu
if [ -z "${SETWRIGHT_IN_XVFB:-}" ]; then
    export SETWRIGHT_IN_XVFB=1
    exec xvfb-run -a -s "-screen 0 ${SETWRIGHT_XVFB_SCREEN:-1280x1024}x24 -nolisten tcp" "$0" "$@"
fi
# SETWRIGHT_PANEL_HEIGHT keeps that many pixels along the bottom out of the windows' area, as a
# desktop's panel does (openbox's margins, announced in the work area).
config=""
if [ -n "${SETWRIGHT_PANEL_HEIGHT:-}" ]; then
    config=$(mktemp)
    sed "/<margins>/,/<\/margins>/s|<bottom>0</bottom>|<bottom>$SETWRIGHT_PANEL_HEIGHT</bottom>|" \
        /etc/xdg/openbox/rc.xml >"$config"
    config="--config-file $config"
fi
# shellcheck disable=SC2086 # the option and its file are two words
openbox $config >/dev/null 2>&1 &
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
