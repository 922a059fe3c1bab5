#!/bin/sh
# Cross-builds the core, platform, CLI and window for 64-bit Windows with their tests, the windows'
# Qt Test GUI tests among them, and runs them under Wine, in a fresh Wine prefix inside the build
# folder; then installs the Windows build into
# BUILD-FOLDER/install, packs it into a .zip and makes the installer. Qt for Windows comes from
# scripts/build-qt-windows.sh (unpacked from the shared archive, or built once from Debian's source).
# Usage: scripts/test-windows.sh [BUILD-FOLDER [HOST-BUILD-FOLDER]]
# SETWRIGHT_WERROR=ON in the environment builds with warnings as errors (scripts/test.sh does);
# SETWRIGHT_JOBS sets the build and test jobs (one per core by default).
# With a Linux build of the same source, the tests also compare the generated files and every
# command's output with that build's.
set -eu
cd "$(dirname "$0")/.."
build=${1:-build-win}
host_build=${2:-}
[ -z "$host_build" ] || host_build=$(realpath "$host_build")
jobs="${SETWRIGHT_JOBS:-$(nproc)}"

mkdir -p "$build"
build=$(realpath "$build")
# Before HOME changes below: Qt is kept in the user's cache.
qt=$(scripts/build-qt-windows.sh)
# ccache keeps its cache where it was, whatever HOME says below.
if command -v ccache >/dev/null 2>&1; then
    CCACHE_DIR="${CCACHE_DIR:-$(ccache -k cache_dir)}"
    # Files compiled with a precompiled header are cached too (the settings ccache asks for them).
    CCACHE_SLOPPINESS="${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}"
    export CCACHE_DIR CCACHE_SLOPPINESS
fi
# A fresh prefix, and a home of its own, so that Wine links no folder of the user's (such as the
# desktop, where the tests write shortcuts) into it.
export WINEPREFIX="$build/wine-prefix" HOME="$build/wine-home" WINEDEBUG=-all
# A wineserver still running for an older prefix of this name goes first, and is waited for.
stop_wine() { wineserver -k >/dev/null 2>&1 || true; wineserver -w >/dev/null 2>&1 || true; }
[ ! -d "$WINEPREFIX" ] || stop_wine
rm -rf "$WINEPREFIX" "$HOME"
mkdir -p "$WINEPREFIX" "$HOME"

# wineserver and the prefix are started first, detached from this script's output: a wineserver
# started by a test would keep ctest's output pipe open and ctest would wait for ever.
wineserver -p >/dev/null 2>&1 </dev/null
wine wineboot -i >/dev/null 2>&1 </dev/null
# A prefix's Fonts folder is empty (Wine keeps its fonts elsewhere); Wine's own fonts go there, as
# Windows has its fonts there, for the letters of the GUI tests and the pictures.
mkdir -p "$WINEPREFIX/drive_c/windows/Fonts"
cp /usr/share/wine/fonts/*.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
trap stop_wine EXIT

launcher=""
if command -v ccache >/dev/null 2>&1; then launcher="-DCMAKE_CXX_COMPILER_LAUNCHER=ccache"; fi
# Qt's toolchain file finds Qt for Windows and the host's Qt tools (moc, rcc, uic from Debian's
# qt6-base-dev), then loads the project's own mingw-w64 toolchain.
cmake -S . -B "$build" -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
    -DQT_CHAINLOAD_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64-x86_64.cmake" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DCMAKE_BUILD_TYPE=Release -DSETWRIGHT_GUI=ON -DSETWRIGHT_TESTS=ON -DSETWRIGHT_WINDOWS_GUI_TESTS=ON \
    -DSETWRIGHT_HOST_BUILD="$host_build" -DSETWRIGHT_WERROR="${SETWRIGHT_WERROR:-OFF}" \
    $launcher >/dev/null
cmake --build "$build" -j"$jobs"
# Now and then Wine fails to start one of the 400-odd test processes: it ends at once, before the
# program has printed a line (seen once in about ten runs, never the same test). A failed test runs
# once more; a test that fails twice fails the leg.
ctest --test-dir "$build" --output-on-failure -j"$jobs" --repeat until-pass:2

# The folder a player copies (cmake --install), its .zip, and the installer.
rm -rf "$build/install"
cmake --install "$build" --prefix "$build/install" >/dev/null
(cd "$build" && cpack -G ZIP -B "$build/packages" >/dev/null)
cmake --build "$build" --target setwright_installer

# The zip as a player unpacks it: first start and --screenshot from its own folder, on a private X
# server with Windows' own platform plugin.
xvfb-run -a -s "-screen 0 1280x1024x24" scripts/check-windows-zip.sh \
    "$build/packages/setwright-"*"-windows-x86_64.zip" "$build/tests/platform/windows/close_window.exe" \
    "$build/zip-check"
