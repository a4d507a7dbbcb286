#!/usr/bin/env bash
# Checks that includes run down the layers of src/.
#
#   tools/check-layers.sh [--list] [--strict] [--root DIR]
#
# The order of the layers is the table under "## Layers" in docs/architecture.md, lowest first, and the calls upwards
# that a lower layer's .cpp files may make are the rows of the table below it, each of which names files and layers. A header that
# includes a header of a higher layer is an error. A .cpp file's upward include that the table does not list is counted,
# and printed with --list; with --strict it is an error too. A row of the table that no include needs any more is an
# error, so that the page stays true. The exit status is 1 on any error.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
list=0
strict=0
while [ $# -gt 0 ]; do
    case $1 in
        --list) list=1 ;;
        --strict) strict=1 list=1 ;;
        --root)
            root=${2:?--root needs a folder}
            shift
            ;;
        *)
            sed -n '3,4s/^# *//p' "${BASH_SOURCE[0]}" >&2
            exit 2
            ;;
    esac
    shift
done
cd "$root"

doc=docs/architecture.md
[ -f "$doc" ] || {
    echo "$doc: not found" >&2
    exit 2
}
mapfile -t sources < <(find src -name '*.h' -o -name '*.cpp' | LC_ALL=C sort)

LC_ALL=C awk -v list="$list" -v strict="$strict" -v doc="$doc" '
function fail(message) {
    print message
    errors++
}

# The layers table and the table of allowed calls up both lie in the "## Layers" section of the page.
FILENAME == doc {
    if ($0 ~ /^## /) {
        inLayers = ($0 ~ /^## Layers/)
        next
    }
    if (!inLayers) {
        next
    }
    if (match($0, /^\| `src\/[a-z_]+\/` \|/)) {
        name = substr($0, 8, RLENGTH - 11)
        rank[name] = layers++
        order[layers] = name
    } else if ($0 ~ /^\| `src\/[^`]+\.cpp`/) {
        # A row names one or more files, and the layers that all of them may call up into.
        split($0, cells, "|")
        files = cells[2]
        while (match(files, /`src\/[^`]+\.cpp`/)) {
            file = substr(files, RSTART + 1, RLENGTH - 2)
            files = substr(files, RSTART + RLENGTH)
            rest = cells[3]
            while (match(rest, /`[a-z_]+`/)) {
                allowed[file SUBSEP substr(rest, RSTART + 1, RLENGTH - 2)] = FNR
                rest = substr(rest, RSTART + RLENGTH)
            }
        }
    }
    next
}

FNR == 1 {
    if (layers == 0) {
        print doc ": no layers table under \"## Layers\""
        exit 2
    }
    split(FILENAME, parts, "/")
    own = parts[2]
    header = (FILENAME ~ /\.h$/)
    if (!(own in rank)) {
        fail(FILENAME ":1: error: src/" own "/ is not a layer of the table in " doc)
        own = ""
    }
}

own != "" && /^[ \t]*#[ \t]*include[ \t]*"[a-z_]+\// {
    target = $0
    sub(/^[^"]*"/, "", target)
    included = target
    sub(/".*/, "", included)
    sub(/\/.*/, "", target)
    if (!(target in rank) || rank[target] <= rank[own]) {
        next
    }
    where = FILENAME ":" FNR
    if (header) {
        fail(where ": error: a header of " own " includes \"" included "\" of the higher layer " target)
        next
    }
    pair = own " -> " target
    if ((FILENAME SUBSEP target) in allowed) {
        used[FILENAME SUBSEP target] = 1
        listed[pair]++
        next
    }
    unlisted[pair]++
    unlistedTotal++
    if (strict) {
        fail(where ": error: " own " calls up into " target " (\"" included "\"), which " doc " does not list")
    } else if (list) {
        print where ": note: " own " calls up into " target " (\"" included "\")"
    }
}

END {
    if (layers == 0) {
        exit 2
    }
    for (key in allowed) {
        if (!(key in used)) {
            split(key, entry, SUBSEP)
            fail(doc ":" allowed[key] ": error: " entry[1] " no longer includes a header of " entry[2] \
                 "; take it off the list")
        }
    }
    for (pair in listed) {
        pairs[pair] = 1
    }
    for (pair in unlisted) {
        pairs[pair] = 1
    }
    printf "Upward includes from .cpp files: %d listed in %s, %d not listed.\n", listedTotal(), doc, unlistedTotal
    for (low = 1; low <= layers; low++) {
        for (high = low + 1; high <= layers; high++) {
            pair = order[low] " -> " order[high]
            if (pair in pairs) {
                printf "  %-26s %3d listed, %3d not\n", pair, listed[pair], unlisted[pair]
            }
        }
    }
    if (errors) {
        printf "%d error(s).\n", errors
        exit 1
    }
}

function listedTotal(   pair, total) {
    for (pair in listed) {
        total += listed[pair]
    }
    return total
}
' "$doc" "${sources[@]}"
