#!/bin/sh
# Checks the installed program as a Linux desktop sees it: installs the build folder BUILD (a
# configured and built tree) into a temporary prefix, validates the launcher, the AppStream
# metadata and the manual pages, starts the installed programs with BUILD moved out of the way,
# then makes the Debian package, checks its contents, installs it with apt-get and removes it.
# Usage: scripts/check-install.sh BUILD   (installing the package needs root or sudo)
set -eu
build="$(cd "${1:?usage: scripts/check-install.sh BUILD}" && pwd)"

work="$(mktemp -d)"
moved="$build.moved-away"
installed_deb=""
cleanup() {
    if [ -d "$moved" ] && [ ! -e "$build" ]; then mv "$moved" "$build"; fi
    if [ -n "$installed_deb" ]; then $SUDO apt-get purge -y -q setwright >/dev/null || true; fi
    rm -rf "$work"
}
trap cleanup EXIT INT TERM
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

fail() {
    echo "check-install: $*" >&2
    exit 1
}
# Runs a validator; any output at all (an error, a warning) is a failure.
quiet() {
    out="$("$@" 2>&1)" || fail "$* failed: $out"
    [ -z "$out" ] || fail "$* reported: $out"
}

prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null

# One launcher; its ID names the icons and the metadata.
set -- "$prefix"/share/applications/*.desktop
[ $# -eq 1 ] && [ -f "$1" ] || fail "expected exactly one launcher, found: $*"
id="$(basename "$1" .desktop)"
expected="bin/setwright bin/setwright-cli
share/applications/$id.desktop
share/metainfo/$id.metainfo.xml
share/man/man1/setwright.1 share/man/man1/setwright-cli.1
share/bash-completion/completions/setwright-cli"
for size in 32 48 64 128 256; do
    expected="$expected share/icons/hicolor/${size}x$size/apps/$id.png"
done
for file in $expected; do
    [ -f "$prefix/$file" ] || fail "not installed: $file"
done
launcher="$prefix/share/applications/$id.desktop"
metainfo="$prefix/share/metainfo/$id.metainfo.xml"
grep -qx "Icon=$id" "$launcher" || fail "the launcher's icon is not $id"
grep -q "<id>$id</id>" "$metainfo" || fail "the metadata's ID is not $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
    fail "the metadata does not launch $id.desktop"

quiet desktop-file-validate "$launcher"
# appstreamcli prints a verdict line and counts; errors and warnings are marked E: and W:.
out="$(appstreamcli validate --no-net "$metainfo" 2>&1)" ||
    fail "appstreamcli validate failed: $out"
if echo "$out" | grep -q '^[EW]:'; then fail "appstreamcli validate reported: $out"; fi
version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")"
for page in setwright setwright-cli; do
    quiet groff -man -ww -z "$prefix/share/man/man1/$page.1"
    grep -q "^\.TH .* \"Setwright $version\"" "$prefix/share/man/man1/$page.1" ||
        fail "the manual page $page.1 is not the one of version $version"
done
newest="$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$metainfo" | head -n 1)"
[ "$newest" = "$version" ] || fail "the metadata's newest release is $newest, not $version"

for program in setwright setwright-cli; do
    if readelf -d "$prefix/bin/$program" | grep -Eq 'R(UN)?PATH'; then
        fail "$program carries a library search path"
    fi
done

# The installed programs on their own: the build folder is not there while they run.
mv "$build" "$moved"
shots="$work/shots"
"$prefix/bin/setwright" --screenshot "$shots" >"$work/shots.txt" 2>"$work/shots.err" ||
    fail "setwright --screenshot failed: $(cat "$work/shots.err")"
# Among them the picture the metadata shows.
grep -qx "$shots/main-1-3dfx.png" "$work/shots.txt" ||
    fail "setwright --screenshot wrote: $(cat "$work/shots.txt")"
for file in $(cat "$work/shots.txt"); do
    [ "$(head -c 8 "$file" | od -An -c | tr -d ' ')" = '211PNG\r\n032\n' ] ||
        fail "not a PNG picture: $file"
done
# A file on drive c: makes the drive, into which the program puts its own data files.
home="$work/home"
SETWRIGHT_HOME="$home" HOME="$work" XDG_CONFIG_HOME="$work/config" WINEPREFIX="" \
    "$prefix/bin/setwright-cli" 3dfx -o 'c:\autoexec.bat' || fail "setwright-cli 3dfx failed"
mv "$moved" "$build"
[ -s "$home/drive_c/autoexec.bat" ] || fail "setwright-cli wrote no autoexec.bat"
for data in Q2SKULL.avi q2ico.ico; do
    cmp -s "$home/drive_c/games/Tobrix/$data" "$build/assets/generated/$data" ||
        fail "the installed program's $data differs from the one drawn by the build"
done

# The Debian package.
(cd "$build" && cpack -G DEB) >"$work/cpack.txt" 2>&1 ||
    fail "cpack failed: $(cat "$work/cpack.txt")"
deb="$build/setwright_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || fail "cpack made no $deb"
dpkg-deb -c "$deb" | awk '{print $NF}' | sed 's|^\./usr/||' >"$work/contents.txt"
for file in $expected; do
    grep -qx "$file" "$work/contents.txt" || fail "not in the package: $file"
done
depends="$(dpkg-deb -f "$deb" Depends)"
for library in libqt6core6 libqt6gui6 libqt6widgets6; do
    echo "$depends" | grep -q "$library" || fail "the package does not depend on $library: $depends"
done
for field in Maintainer Section Description; do
    [ -n "$(dpkg-deb -f "$deb" "$field")" ] || fail "the package has no $field"
done

installed_deb="$deb"
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q "$deb" >"$work/apt.txt" 2>&1 ||
    fail "apt-get install failed: $(cat "$work/apt.txt")"
/usr/bin/setwright-cli --help >/dev/null || fail "the packaged setwright-cli does not start"
/usr/bin/setwright --help >/dev/null || fail "the packaged setwright does not start"
$SUDO apt-get purge -y -q setwright >/dev/null
installed_deb=""
[ ! -e /usr/bin/setwright ] || fail "removing the package left /usr/bin/setwright"
echo "check-install: $id installs, validates and runs from its prefix;" \
    "$(basename "$deb") installs and is removed again"
