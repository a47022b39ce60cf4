#!/usr/bin/env bash
# Makes the README's pictures from the running game. Needs a built playtest and ImageMagick.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/../.."
work=$(mktemp -d)
trap 'rm -r "$work"' EXIT

play() { printf '%s\n' "$@" | build/playtest run --data-dir "$(mktemp -dp "$work")" --size "${size:-1280x720}" -; }
times() { for _ in $(seq "$1"); do echo "$2"; done; }

# The game's own recorder keeps the last seconds of a flight, up to the fireworks.
size=960x540 play 'level 01-03' 'daytime 0.4' 'wait 1' 'key Escape tap' 'click RecordGifButton' \
    'click ContinuousButton' "$(times 10 'click RecordTimeIncreaseButton')" "$(times 14 'click FPSDecreaseButton')" \
    'click ShowRecordStatusButton' 'click RecordButton' 'key Escape tap' 'click ResumeButton' 'draw true' 'wait 1' fly \
    'wait 1.5' 'key Escape tap' 'click RecordGifButton' 'click ExportButton' 'wait 6'
cp "$work"/*/files/*.gif docs/pictures/flight.gif

# view LEVEL SECONDS: the player's view that far along the route.
view() {
    build/playtest fly "$1" --shots "$work" --every "$2" >/dev/null
    mv "$work/$1-02.png" "$work/picture-$1.png"
}
view 01-10 22
view 02-09 12
view 03-01 13
view 04-06 13
play 'progress 40' 'click PlayButton' 'wait 2' "screenshot $work/picture-chapters.png" \
    'click LevelEditorGeneratorButton' 'click SlotRow' 'click GenerateProceduralLevelButton' 'click GenerateMapButton' 'wait 4' \
    "screenshot $work/picture-editor.png"
montage -background '#10151F' "$work"/picture-*.png -tile 2x -geometry 800x450+3+3 -quality 88 docs/pictures/worlds.jpg

rm "$work"/picture-*.png
for level in 03-{01..10}; do view "$level" 20; done
montage -background '#10151F' "$work"/picture-*.png -tile 3x -geometry 640x360+3+3 -quality 88 docs/pictures/dark-views.jpg
