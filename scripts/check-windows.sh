#!/usr/bin/env bash
# Checks that src/ compiles for Windows, against that compiler's own Win32 headers instead of
# platform/win32. The Qt headers are Debian's, hence -w. Thrift's headers do not get through.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install.sh # for the Qt headers
scripts/install.sh check-windows.sh

read -ra qt <<<"$(pkg-config --cflags Qt5Widgets Qt5Network Qt5Xml)"
mapfile -t files < <(grep -rLE '^#include [<"](thrift/|.*_types\.h)' src --include='*.cpp')

printf '%s\0' "${files[@]}" | xargs -0 -n 4 -P "$(nproc)" \
    x86_64-w64-mingw32-g++-posix -std=c++17 -fsyntax-only -w -Isrc -Iplatform "${qt[@]}"
echo "${#files[@]} files compile for Windows"
