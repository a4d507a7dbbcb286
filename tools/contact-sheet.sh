#!/bin/bash
# Photographs races at speed and lays the pictures out on one sheet. It needs ImageMagick.
#
#   tools/contact-sheet.sh SHEET.png [RACE_ID...]     every race, unless some are named
#   tools/contact-sheet.sh --cars SHEET.png           every car, from behind and from the front
#
# SHOTS (2) pictures are taken of each race, EVERY (9) seconds apart, at SIZE (640x360), in rows of COLUMNS_WIDE (6).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
folder=$(mktemp -d)
trap 'rm -r "$folder"' EXIT

if [ "${1:-}" = --cars ]; then
    mapfile -t cars < <(sed -n 's|^  - id: |template:cars/|p' "$root/content/data/CarModelDataList.yaml")
    for yaw in 0 215; do
        "$root/build/velmora-gallery" "$folder/$yaw.png" "${cars[@]}" --yaw $yaw --pitch 12 --columns 5
    done
    montage "$folder"/{0,215}.png -tile 1x -geometry +0+0 "${2:?usage: contact-sheet.sh --cars SHEET.png}"
    exit
fi

sheet=${1:?usage: contact-sheet.sh SHEET.png [RACE_ID...]}
shift
races=("$@")
if [ ${#races[@]} -eq 0 ]; then
    mapfile -t races < <(basename -s .yaml "$root"/content/tracks/*.yaml)
fi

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
