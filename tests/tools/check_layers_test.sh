#!/usr/bin/env bash
# Runs tools/check-layers.sh on small trees of three layers, one fault at a time.
set -euo pipefail
checker=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)/tools/check-layers.sh
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
failures=0

# A tree whose includes all run down, and whose one call up is listed.
reset() {
    rm -rf "$tree"/{docs,src}
    mkdir -p "$tree"/docs "$tree"/src/{low,mid,high}
    cat >"$tree/docs/architecture.md" <<'PAGE'
# Architecture

## Layers

| Folder | What it is |
|---|---|
| `src/low/` | the bottom |
| `src/mid/` | the middle |
| `src/high/` | the top |

### Where a lower layer calls up

| File | Calls up into | Why |
|---|---|---|
| `src/low/Root.cpp` | `high` | it builds the top's objects |
| `src/low/One.cpp`, `src/low/Two.cpp` | `mid`, `high` | they report to the middle and the top |

## Something else

| `src/mid/` | a table that does not count |
PAGE
    printf '#pragma once\n' >"$tree/src/low/Low.h"
    printf '#pragma once\n#include "low/Low.h"\n' >"$tree/src/mid/Mid.h"
    printf '#pragma once\n#include "mid/Mid.h"\n#include <vector>\n' >"$tree/src/high/High.h"
    printf '#include "low/Low.h"\n#include "high/High.h"\n' >"$tree/src/low/Root.cpp"
    printf '#include "mid/Mid.h"\n#include "high/High.h"\n' >"$tree/src/low/One.cpp"
    printf '#include "mid/Mid.h"\n#include "high/High.h"\n' >"$tree/src/low/Two.cpp"
}

# expect STATUS PATTERN [OPTIONS]: the checker exits with STATUS, and its output holds PATTERN.
expect() {
    local status=0 output
    output=$("$checker" --root "$tree" "${@:3}" 2>&1) || status=$?
    if [ "$status" != "$1" ] || ! grep -qF -- "$2" <<<"$output"; then
        echo "FAILED ($CASE): wanted status $1 and \"$2\", got status $status:"
        echo "$output"
        failures=$((failures + 1))
    fi
}

CASE="a clean tree" && reset
expect 0 "5 listed in docs/architecture.md, 0 not listed" --strict

CASE="a header includes a higher one" && reset
printf '#pragma once\n#include "high/High.h"\n' >"$tree/src/low/Low.h"
expect 1 'src/low/Low.h:2: error: a header of low includes "high/High.h" of the higher layer high'

CASE="a spaced include in a header" && reset
printf '#pragma once\n  #  include "mid/Mid.h"\n' >"$tree/src/low/Low.h"
expect 1 'src/low/Low.h:2: error: a header of low includes "mid/Mid.h" of the higher layer mid'

CASE="an unlisted call up from a .cpp file" && reset
printf '#include "high/High.h"\n' >"$tree/src/mid/Mid.cpp"
expect 0 "mid -> high                  0 listed,   1 not"
expect 0 'src/mid/Mid.cpp:1: note: mid calls up into high ("high/High.h")' --list
expect 1 'src/mid/Mid.cpp:1: error: mid calls up into high ("high/High.h"), which docs/architecture.md does not list' \
    --strict

CASE="a listed call up that is no longer made" && reset
printf '#include "low/Low.h"\n' >"$tree/src/low/Root.cpp"
expect 1 "docs/architecture.md:15: error: src/low/Root.cpp no longer includes a header of high; take it off the list"
printf '#include "high/High.h"\n' >"$tree/src/low/Two.cpp"
expect 1 "docs/architecture.md:16: error: src/low/Two.cpp no longer includes a header of mid; take it off the list"

CASE="a call up into a layer that the row does not name" && reset
printf '#include "mid/Mid.h"\n' >"$tree/src/low/Root.cpp"
expect 1 'src/low/Root.cpp:1: error: low calls up into mid ("mid/Mid.h"), which docs/architecture.md does not list' \
    --strict

CASE="a folder that is not a layer" && reset
mkdir "$tree/src/extra" && printf '#pragma once\n' >"$tree/src/extra/Extra.h"
expect 1 "src/extra/Extra.h:1: error: src/extra/ is not a layer of the table in docs/architecture.md"

[ "$failures" -eq 0 ] && echo "All cases hold."
exit $((failures > 0))
