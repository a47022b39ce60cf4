#!/usr/bin/env bash
# Photographs every world and a level of each chapter, by day and by night, with two builds, and tells how far each
# pair of pictures differs. Usage: tools/pictures/compare.sh BEFORE_BUILD AFTER_BUILD FOLDER (builds are folders that
# hold a playtest). The pictures stay in FOLDER, with a picture of the differences for each pair that differs.
set -euo pipefail
before=$1/playtest
after=$2/playtest
folder=$3
mkdir -p "$folder"

photograph() { # BUILD NAME COMMAND...
    local build=$1 name=$2
    shift 2
    printf '%s\n' "$@" "screenshot $folder/$name" | "$build" run -
}

status=0
for hour in 'day 0.42' 'night 0.9'; do
    scenes=()
    for world in Earth Mars ExperimentalLightBackground FourthChapter EditorGenerator; do
        scenes+=("$world|background $world|daytime ${hour#* }|wait 1")
    done
    for level in 01-14 02-15 03-05 04-03; do
        scenes+=("$level|level $level|daytime ${hour#* }|wait 2")
    done
    for scene in "${scenes[@]}"; do
        IFS='|' read -ra commands <<<"$scene"
        name="${commands[0]}-${hour% *}"
        photograph "$before" "$name-before.png" "${commands[@]:1}"
        photograph "$after" "$name-after.png" "${commands[@]:1}"
        result=$("$after" compare "$folder/$name-before.png" "$folder/$name-after.png" \
            --differences "$folder/$name-differences.png") || status=1
        echo "$name $result"
        [[ $result == largest=0\ * ]] && rm "$folder/$name-differences.png"
    done
done
exit $status
