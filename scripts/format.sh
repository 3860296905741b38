#!/usr/bin/env bash
# Lays every C++ file out with clang-format. With --check it only reports what it would change.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install.sh format.sh

action=(-i)
[[ ${1:-} == --check ]] && action=(--dry-run --Werror)
find src platform tests bench \( -name '*.cpp' -o -name '*.h' \) -print0 \
    | xargs -0 -n 20 -P "$(nproc)" clang-format "${action[@]}"
