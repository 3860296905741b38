#!/usr/bin/env bash
# Builds the library and runs the reference host with the given arguments; see docs/host.md.
set -euo pipefail
root=$(dirname "$0")
"$root/scripts/build.sh" default orvane-host
exec "$root/build/bin/orvane-host" "$@"
