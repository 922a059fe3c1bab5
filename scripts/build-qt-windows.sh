#!/bin/sh
# Makes Qt 6 for 64-bit Windows (Core, Gui, Widgets, Test; the windows and offscreen platform
# plugins; the Windows styles) from Debian's own qt6-base source package, of the version this
# Debian ships, with Debian's mingw-w64 compilers, into a cache folder outside the clone keyed by
# that version, and prints the folder. Done once: a folder already made is used as it is.
#
# When ../shared/windows-qt/qt6-base-<version>-mingw-x86_64.tar.xz (beside the clone) holds the same
# build, it is unpacked instead; otherwise Qt is built from source (about an hour on two cores).
# Usage: scripts/build-qt-windows.sh        (prints the Qt folder on standard output)
# Environment: SETWRIGHT_QT_WINDOWS_ARCHIVE names another archive; XDG_CACHE_HOME the cache;
# SETWRIGHT_JOBS the build jobs (one per core by default).
set -eu
# The caller reads the one line this script prints; everything the commands below say goes to
# standard error, whatever they are.
exec 3>&1 1>&2
clone=$(cd "$(dirname "$0")/.." && pwd)

# The upstream version of Debian's qt6-base (6.4.2 of 6.4.2+dfsg-10): the host tools of Debian's
# qt6-base-dev build it, so both must be of the same version.
debian_version=$(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null ||
    apt-cache show --no-all-versions qt6-base-dev | sed -n 's/^Version: //p')
version=$(echo "$debian_version" | sed 's/^[0-9]*://; s/[+~-].*//')
[ -n "$version" ] || { echo "build-qt-windows: cannot tell the version of qt6-base" >&2; exit 1; }

name=qt6-base-$version-mingw-x86_64
cache=${XDG_CACHE_HOME:-$HOME/.cache}/setwright
prefix=$cache/$name
if [ -f "$prefix/.complete" ]; then
    echo "$prefix" >&3
    exit 0
fi
mkdir -p "$cache"
# Built or unpacked beside its place, in a folder of this run's own (another checkout may be
# making the same Qt at the same time), and renamed into it, so an interrupted run leaves no half
# Qt.
partial=$(mktemp -d "$prefix.partial.XXXXXX")
trap 'rm -rf "$partial" "${work:-}"' EXIT
trap 'exit 130' INT TERM

# The shared folder is beside the clone; for a git worktree, beside the clone it belongs to.
archive=${SETWRIGHT_QT_WINDOWS_ARCHIVE:-}
if [ -z "$archive" ]; then
    main_clone=$(cd "$clone" && cd "$(git rev-parse --git-common-dir 2>/dev/null || echo .git)/.." && pwd)
    for dir in "$clone" "$main_clone"; do
        if [ -f "$dir/../shared/windows-qt/$name.tar.xz" ]; then
            archive=$dir/../shared/windows-qt/$name.tar.xz
            break
        fi
    done
fi
if [ -n "$archive" ]; then
    echo "build-qt-windows: unpacking $archive" >&2
    tar -xJf "$archive" -C "$partial" --strip-components=1 install/
    found=$(sed -n 's/^set(PACKAGE_VERSION "\(.*\)")$/\1/p' \
        "$partial/lib/cmake/Qt6Core/Qt6CoreConfigVersionImpl.cmake" \
        "$partial/lib/cmake/Qt6Core/Qt6CoreConfigVersion.cmake" 2>/dev/null | head -n 1)
    if [ "$found" != "$version" ]; then
        echo "build-qt-windows: $archive holds Qt ${found:-of no known version}, not $version" >&2
        exit 1
    fi
    for part in bin/Qt6Core.dll bin/Qt6Gui.dll bin/Qt6Widgets.dll bin/Qt6Test.dll \
        plugins/platforms/qwindows.dll plugins/platforms/qoffscreen.dll \
        plugins/styles/qwindowsvistastyle.dll; do
        [ -f "$partial/$part" ] || { echo "build-qt-windows: $archive lacks $part" >&2; exit 1; }
    done
else
    echo "build-qt-windows: building Qt $version for Windows from Debian's source (about an hour on two cores)" >&2
    SUDO=""
    if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
    work=$(mktemp -d)
    cd "$work"
    # Debian's source lists, once: the package lists name only binary packages by default.
    if ! apt-get source --print-uris "qt6-base=$debian_version" >/dev/null 2>&1; then
        sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources |
            $SUDO tee /etc/apt/sources.list.d/debian-src.sources >/dev/null
        $SUDO apt-get update -q
    fi
    # apt checks the source package's files against Debian's signed lists.
    apt-get source -q --download-only "qt6-base=$debian_version"
    tar -xJf qt6-base_*.orig.tar.xz
    src=$(echo "$work"/qtbase-everywhere-src-*)

    # Debian's source leaves out the tablet (wintab) headers that the windows platform plugin
    # includes; Wine's development package has an LGPL wintab.h and pktdef.h, which need two of
    # Wine's own macros.
    apt-get download -q libwine-dev
    dpkg-deb -x libwine-dev_*.deb wine-dev
    mkdir -p "$src/src/3rdparty/wintab"
    cp wine-dev/usr/include/wine/wine/windows/pktdef.h "$src/src/3rdparty/wintab/"
    {
        printf '#include <windows.h>\n#ifndef API\n#define API WINAPI\n#endif\n'
        printf '#ifndef DECL_WINELIB_TYPE_AW\n#define DECL_WINELIB_TYPE_AW(type) typedef type##W type;\n'
        printf '#define WINELIB_NAME_AW(name) name##W\n#endif\n'
        cat wine-dev/usr/include/wine/wine/windows/wintab.h
    } >"$src/src/3rdparty/wintab/wintab.h"
    # Qt 6.4 uses its dynamic OpenGL loader in the windows plugin even where OpenGL is off.
    sed -i 's/#if QT_CONFIG(dynamicgl)$/#if QT_CONFIG(dynamicgl) \&\& QT_CONFIG(opengl)/' \
        "$src/src/plugins/platforms/windows/qwindowswindow.cpp"

    # Qt's DLLs link the mingw runtime dynamically (the program's own toolchain file links it
    # statically), so the toolchain for Qt is this one.
    cat >mingw.cmake <<'TC'
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
TC
    cmake -G Ninja -S "$src" -B build -DCMAKE_TOOLCHAIN_FILE="$work/mingw.cmake" \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DCMAKE_INSTALL_PREFIX="$partial" -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON \
        -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DFEATURE_sql=OFF -DFEATURE_network=OFF \
        -DFEATURE_dbus=OFF -DFEATURE_opengl=OFF -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF \
        -DFEATURE_xml=OFF -DFEATURE_vulkan=OFF -DFEATURE_testlib=ON -DFEATURE_system_zlib=OFF \
        -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_freetype=OFF \
        -DFEATURE_system_doubleconversion=OFF
    cmake --build build --parallel "${SETWRIGHT_JOBS:-$(nproc)}"
    cmake --install build
    cd "$clone"
fi

touch "$partial/.complete"
# A run that finished first has put its Qt there already: that one is used.
if ! mv -T "$partial" "$prefix" 2>/dev/null && [ ! -f "$prefix/.complete" ]; then
    rm -rf "$prefix"
    mv -T "$partial" "$prefix"
fi
echo "$prefix" >&3
