#!/bin/bash
# Photographs races at speed and lays the pictures out on one sheet. It needs ImageMagick.
#
#   tools/contact-sheet.sh SHEET.png [RACE_ID...]     every race, unless some are named
#
# SHOTS (2) pictures are taken of each race, EVERY (9) seconds apart, at SIZE (640x360), in rows of COLUMNS_WIDE (6).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
sheet=${1:?usage: contact-sheet.sh SHEET.png [RACE_ID...]}
shift
races=("$@")
if [ ${#races[@]} -eq 0 ]; then
    mapfile -t races < <(basename -s .yaml "$root"/content/tracks/*.yaml)
fi

folder=$(mktemp -d)
trap 'rm -r "$folder"' EXIT
pictures=()
for race in "${races[@]}"; do
    script="until scene title"$'\n'"race $race"$'\n'"autopilot ace"$'\n'"until race racing"
    for shot in $(seq "${SHOTS:-2}"); do
        pictures+=("$folder/$race-$shot.png")
        script+=$'\n'"wait ${EVERY:-9}"$'\n'"shot ${pictures[-1]}"
    done
    "$root/build/velmora-drive" --size "${SIZE:-640x360}" - <<<"$script"
done
montage -font "$(fc-match --format '%{file}' sans)" -label %t "${pictures[@]}" -tile "${COLUMNS_WIDE:-6}x" -geometry +4+4 "$sheet"
