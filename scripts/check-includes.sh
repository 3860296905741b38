#!/usr/bin/env bash
# Checks that includes run one way through src/, as docs/architecture.md draws them, and that the
# library never sees how the stand-ins are set up.
set -euo pipefail
cd "$(dirname "$0")/.."

declare -A may_include=(
    [entry]='manager|jsapi|common'
    [manager]='runner|appobj|config|services|opensdk|common'
    [runner]='appobj|common'
    [appobj]=common [config]=common [jsapi]=common [opensdk]=common [services]=common [common]=common
)

wrong=$(
    for folder in "${!may_include[@]}"; do
        grep -rnE '^#include "[^"]*/' "src/$folder" \
            | grep -vE "#include \"($folder|${may_include[$folder]})/" || true
    done
    grep -rnE '^#include <(.*/setup\.h|lumora/services\.h)>' src || true
)
[[ -z $wrong ]] || { printf 'These includes run the wrong way:\n%s\n' "$wrong"; exit 1; }
