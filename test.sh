#!/usr/bin/env bash
# Builds everything and runs the tests. Arguments go to ctest, as in ./test.sh -R Search
set -euo pipefail
cd "$(dirname "$0")"
scripts/build.sh default
exec ctest --preset default --parallel "$(nproc)" "$@"
