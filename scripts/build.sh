#!/usr/bin/env bash
# usage: scripts/build.sh PRESET [TARGET]
# Installs the packages that are missing, then configures and builds. Prints to standard error only.
set -euo pipefail
cd "$(dirname "$0")/.."
exec >&2 </dev/null

missing=()
for package in $(sed 's/#.*//' packages.txt); do
    [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] \
        || missing+=("$package")
done

if ((${#missing[@]})); then
    as_root=()
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y --no-install-recommends "${missing[@]}"
fi

cmake --preset "$1" --log-level=WARNING >/dev/null
cmake --build --preset "$1" --target "${2:-all}"
