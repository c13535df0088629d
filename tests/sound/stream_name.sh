#!/usr/bin/env bash
# The sound mixer must list the program's stream as "Столбик" with the program's icon, so that a
# parent finds it to turn it down: the player's stream on a private PulseAudio server carries both.
#   stream_name.sh PLAY_SOUND APP_ID
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

# Inside the private server: play the long drum and read the stream's properties while it plays.
if [[ ${1-} == --inside ]]; then
    "$2" Sounds/Drum2.wav sync >/dev/null &
    player=$!
    for _ in $(seq 100); do
        streams=$(pactl list sink-inputs)
        grep -q 'application.process.binary = "play_sound"' <<<"$streams" && break
        sleep 0.05
    done
    wait "$player"
    # Only the player's own stream, not the silence the recorder keeps playing.
    awk '/^Sink Input #/ { if (block ~ /play_sound/) print block; block = "" } { block = block $0 "\n" }
         END { if (block ~ /play_sound/) print block }' <<<"$streams"
    exit 0
fi

play_sound=$1
app_id=$2
work=$(mktemp -d /tmp/stolbik_stream.XXXXXX)
trap 'rm -rf "$work"' EXIT
cd "$work"
"$here/record_output.sh" "$work/unused.raw" "$here/$(basename "$0")" --inside "$play_sound" >"$work/stream.txt"

failed=0
for expected in "application.name = \"Столбик\"" "media.name = \"Звуки\"" "application.icon_name = \"$app_id\""; do
    if ! grep -qF "$expected" "$work/stream.txt"; then
        echo "the player's stream lacks: $expected" >&2
        failed=1
    fi
done
if ((failed)); then
    echo "its properties were:" >&2
    cat "$work/stream.txt" >&2
fi
exit "$failed"
