#!/bin/sh
# Installs the Debian packages that building, running and testing need.
# Idempotent: only packages that are missing are installed, and they are named first.
set -eu

PACKAGES="cmake make g++ pkg-config qt6-base-dev libgl-dev libgtest-dev libgmock-dev \
libbenchmark-dev valgrind bc liblnk-utils ffmpeg clang libclang-rt-14-dev lld clang-format clang-tidy ccache \
fonts-dejavu-core fonts-dejavu-extra \
desktop-file-utils libglib2.0-bin appstream groff-base dpkg-dev file binutils xvfb xauth openbox x11-utils \
g++-mingw-w64-x86-64-posix googletest wine wine64 nsis fonts-wine xz-utils ninja-build"

missing=""
for p in $PACKAGES; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $p"
    fi
done

if [ -z "$missing" ]; then
    echo "install-deps: all packages present"
    exit 0
fi

echo "install-deps: installing:$missing"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
$SUDO apt-get update -q
# shellcheck disable=SC2086
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q --no-install-recommends $missing
