#!/bin/sh
# scripts/build-qt-windows.sh prints one line on standard output, the Qt folder, whichever way it
# gets there: a folder already in the cache, an archive unpacked, Qt built from source. Commands
# that talk on standard output stand in for tar, apt-get, dpkg-deb and cmake, so nothing is
# downloaded or built. Usage: build_qt_windows_test.sh SCRIPT
set -eu
script=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fails=0
fail() { echo "FAIL: $*" >&2; fails=$((fails + 1)); }

version=$(dpkg-query -W -f='${Version}' qt6-base-dev | sed 's/^[0-9]*://; s/[+~-].*//')
name=qt6-base-$version-mingw-x86_64

# Chatty stand-ins, first in PATH; the real tar does the work behind its stand-in.
stubs=$work/stubs
mkdir -p "$stubs"
real_tar=$(command -v tar)
cat >"$stubs/tar" <<STUB
#!/bin/sh
echo "tar: a line on standard output"
exec "$real_tar" "\$@"
STUB
# apt-get: the source package and Wine's development package as tiny stand-ins.
cat >"$stubs/apt-get" <<STUB
#!/bin/sh
echo "apt-get \$*"
case "\$*" in
*--download-only*)
    mkdir -p src/qtbase-everywhere-src-$version/src/plugins/platforms/windows
    echo '#if QT_CONFIG(dynamicgl)' >src/qtbase-everywhere-src-$version/src/plugins/platforms/windows/qwindowswindow.cpp
    "$real_tar" -cJf qt6-base_$version.orig.tar.xz -C src qtbase-everywhere-src-$version ;;
*download*) : >libwine-dev_1_amd64.deb ;;
esac
STUB
cat >"$stubs/dpkg-deb" <<'STUB'
#!/bin/sh
echo "dpkg-deb $*"
mkdir -p "$3/usr/include/wine/wine/windows"
: >"$3/usr/include/wine/wine/windows/pktdef.h"
: >"$3/usr/include/wine/wine/windows/wintab.h"
STUB
# cmake: remembers the install prefix at configure time and installs one DLL there.
cat >"$stubs/cmake" <<'STUB'
#!/bin/sh
echo "cmake $*"
case "$1" in
--build) ;;
--install) mkdir -p "$(cat prefix)/bin" && : >"$(cat prefix)/bin/Qt6Core.dll" ;;
*) for arg; do case "$arg" in -DCMAKE_INSTALL_PREFIX=*) echo "${arg#*=}" >prefix ;; esac; done ;;
esac
STUB
chmod +x "$stubs"/*

# run CASE [VARIABLE=VALUE...]: the script with a cache of the case's own; its output in CASE.out.
run() {
    case=$1
    shift
    env PATH="$stubs:$PATH" XDG_CACHE_HOME="$work/$case-cache" SETWRIGHT_QT_WINDOWS_ARCHIVE= "$@" \
        sh "$script" >"$work/$case.out" 2>"$work/$case.err"
}
# expect_folder CASE: the output is exactly the cache's Qt folder, which is complete.
expect_folder() {
    expected=$work/$1-cache/setwright/$name
    [ "$(cat "$work/$1.out")" = "$expected" ] && [ "$(wc -l <"$work/$1.out")" -eq 1 ] ||
        fail "$1: printed '$(cat "$work/$1.out")', not $expected"
    [ -f "$expected/.complete" ] || fail "$1: $expected is not complete"
    if ls -d "$expected".partial.* >/dev/null 2>&1; then fail "$1: a partial folder is left"; fi
}

# A folder already made is printed as it is.
mkdir -p "$work/cached-cache/setwright/$name"
: >"$work/cached-cache/setwright/$name/.complete"
run cached || fail "cached: exit $?"
expect_folder cached

# An archive of the same version, unpacked.
make_archive() { # FILE VERSION
    tree=$work/archive-tree
    rm -rf "$tree"
    mkdir -p "$tree/install/lib/cmake/Qt6Core" "$tree/install/bin" "$tree/install/plugins/platforms" \
        "$tree/install/plugins/styles"
    echo "set(PACKAGE_VERSION \"$2\")" >"$tree/install/lib/cmake/Qt6Core/Qt6CoreConfigVersion.cmake"
    for part in bin/Qt6Core.dll bin/Qt6Gui.dll bin/Qt6Widgets.dll bin/Qt6Test.dll \
        plugins/platforms/qwindows.dll plugins/platforms/qoffscreen.dll \
        plugins/styles/qwindowsvistastyle.dll; do
        : >"$tree/install/$part"
    done
    "$real_tar" -cJf "$1" -C "$tree" install
}
make_archive "$work/same.tar.xz" "$version"
run unpacked SETWRIGHT_QT_WINDOWS_ARCHIVE="$work/same.tar.xz" || fail "unpacked: exit $?"
expect_folder unpacked
[ -f "$work/unpacked-cache/setwright/$name/plugins/platforms/qoffscreen.dll" ] ||
    fail "unpacked: the archive's files are missing"
grep -q "unpacking" "$work/unpacked.err" || fail "unpacked: no word of the archive on standard error"

# An archive of another version is refused: nothing printed, nothing left in the cache.
make_archive "$work/other.tar.xz" 6.0.0
if run refused SETWRIGHT_QT_WINDOWS_ARCHIVE="$work/other.tar.xz"; then fail "refused: exit 0"; fi
[ ! -s "$work/refused.out" ] || fail "refused: printed '$(cat "$work/refused.out")'"
[ -z "$(ls -A "$work/refused-cache/setwright")" ] || fail "refused: left $(ls -A "$work/refused-cache/setwright")"

# Built from source, with no archive beside the clone (the script is run from a copy of its own).
mkdir -p "$work/lone/scripts"
cp "$script" "$work/lone/scripts/build-qt-windows.sh"
script=$work/lone/scripts/build-qt-windows.sh
run built || fail "built: exit $? ($(tail -n 3 "$work/built.err"))"
expect_folder built
[ -f "$work/built-cache/setwright/$name/bin/Qt6Core.dll" ] || fail "built: nothing installed"

[ $fails -eq 0 ] && echo "build-qt-windows.sh: one line in every case"
exit $fails
