#!/bin/sh
# Photographs the game for its ad card and for the cover of its cloud copy. Needs a built playtest and ImageMagick.
set -eu
cd "$(dirname "$0")/../.."
work=$(mktemp -d)
trap 'rm -r "$work"' EXIT

# Left alone, the main menu gives way to the title.
photograph() {
    printf '%s\n' "background $1" 'wait 11' "daytime $2" "screenshot $work/$1.png" | build/playtest run --size "$3" -
}

photograph Earth 0.42 1920x1280
convert "$work/Earth.png" -resize 480x320 -strip PNG24:assets/images/CloudSaveCover.png

for world in 'Mars 0.4' 'ExperimentalLightBackground 0.5' 'FourthChapter 0.45'; do
    photograph $world 1280x1280
    convert "$work/${world% *}.png" -gravity center -crop 560x560+0+0 +repage -resize 316x316 "$work/tile-${world% *}.png"
done
convert -background '#10151F' \( "$work/Earth.png" -resize 960x640 \) \
    \( "$work/tile-Mars.png" "$work/tile-ExperimentalLightBackground.png" "$work/tile-FourthChapter.png" +smush 6 \) \
    -smush 6 -strip PNG24:assets/images/ad-card.png
