#!/usr/bin/env bash
# Checks that includes run one way through src/, as docs/architecture.md draws them, and that the
# library sees neither the stand-ins' insides nor how they are set up.
set -euo pipefail
cd "$(dirname "$0")/.."

# A folder that is not named here may include itself and common/.
declare -A may_include=(
    [entry]='manager jsapi'
    [manager]='runner appobj config services opensdk'
    [runner]=appobj
)

# usage: is_allowed FOLDER HEADER CLOSING-MARK
is_allowed() {
    local target=${2%%/*}
    if [[ /$2 == */../* || /$2 == */./* || /$2 == */setup.h ]]; then
        false
    elif [[ -d src/$target ]]; then
        [[ " $1 common ${may_include[$1]:-} " == *" $target "* ]]
    elif [[ $3 == '"' ]]; then
        [[ $2 != */* ]] # a path in quotes is one of src/
    elif [[ -d platform/$target ]]; then
        [[ $2 != */*/* ]]
    fi
}

wrong=$(
    grep -rnoE '^\s*#\s*include\s*[<"][^>"]+.' src | while IFS= read -r line; do
        folder=${line#src/}
        header=${line#*[<\"]}
        is_allowed "${folder%%[/:]*}" "${header%?}" "${header: -1}" || echo "$line"
    done
)
[[ -z $wrong ]] || { printf 'These includes run the wrong way:\n%s\n' "$wrong"; exit 1; }
