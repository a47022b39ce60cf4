#!/usr/bin/env bash
# Makes docs/pictures/chapter-N.jpg, which show every level whole. It needs a build and ImageMagick.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/../.."
shots=$(mktemp -d)
trap 'rm -r "$shots"' EXIT

for chapter in ${1:-1 2 3 4}; do
    pictures=()
    for name in $(grep -o "0$chapter-[0-9][0-9]-[a-z-]*" assets/config/campaign.xml); do
        printf '%s\n' "level ${name:0:5}" 'daytime 0.42' 'wait 3' overview "screenshot $shots/$name.png" |
            build/playtest run -
        pictures+=(-label "${name:0:5}  ${name:6}" "$shots/$name.png")
    done
    montage -background '#10151F' -fill white -font "$(fc-match -f '%{file}' Inter)" -pointsize 18 "${pictures[@]}" \
        -tile "$((${#pictures[@]} > 10 ? 4 : 3))x" -geometry 560x315+4+4 -quality 85 "docs/pictures/chapter-$chapter.jpg"
done
