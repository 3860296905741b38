#!/usr/bin/env bash
# usage: scripts/build.sh PRESET [TARGET]
# Installs the packages that are missing, then configures and builds. Prints to standard error only.
set -euo pipefail
cd "$(dirname "$0")/.."
exec >&2 </dev/null

scripts/install.sh
cmake --preset "$1" --log-level=WARNING >/dev/null
cmake --build --preset "$1" --target "${2:-all}"
