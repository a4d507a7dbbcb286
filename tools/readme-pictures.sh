#!/bin/bash
# Takes the README's screenshots again. It needs pngquant.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root/docs/pictures"

# race NAME SIZE RACE_ID CAR_ID SECONDS
race() {
    "$root/build/velmora-drive" --size "$2" - <<SCRIPT
until scene title
race $3 $4
autopilot ace
until race racing
wait $5
shot $1.png
SCRIPT
}

race bridge 1600x900 san_francisco_01 cruiser 13
race sunset 960x540 los_angeles_01 westbound 12
race snow 960x540 santiago_02 fury 14

"$root/build/velmora-drive" --size 960x540 - <<SCRIPT
wait 3
key Return
until scene main_menu
wait 1
key Return
until text "New cup!"
wait 1
key Return
until text "The open road"
wait 1
key Return
wait 1.5
shot map.png
key Return
until text "Pick a race"
wait 1
key Return
wait 1
key Return
wait 2
shot cars.png
SCRIPT

pngquant --force --ext .png --quality 70-95 ./*.png
