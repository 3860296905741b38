#!/usr/bin/env bash
# usage: scripts/install.sh [SCRIPT]
# Installs what is missing of packages.txt: what a build needs, or else what is listed for SCRIPT.
# Prints to standard error only.
set -euo pipefail
cd "$(dirname "$0")/.."
exec >&2 </dev/null

missing=()
for package in $(awk -v script="${1:-}" '/^[^#]/ && $3 == script { print $1 }' packages.txt); do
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
