#!/usr/bin/env bash
# Proves that the whole program plays the drum when a child gives a right answer: the program is
# worked by right_answer_driver with its real sound player, its output is recorded from a private
# PulseAudio null sink, and the recording must hold the whole drum and no other sound.
#   right_answer_sound.sh RIGHT_ANSWER_DRIVER PCM_LEVEL
set -euo pipefail
driver=$1
pcm_level=$2
here=$(cd "$(dirname "$0")" && pwd)

work=$(mktemp -d /tmp/stolbik_right.XXXXXX)
trap 'rm -rf "$work"' EXIT
cd "$work" # no score files and no Sounds/ here: the player finds the sounds beside the driver

"$here/record_output.sh" "$work/right.raw" "$driver"
# 0.78 s of drum; a busy machine's stream may run dry for a moment and the gap lengthens it.
"$pcm_level" "$work/right.raw" 0.7 1.3 | tee "$work/level.txt"
sounds=$(grep -c '^sound at ' "$work/level.txt" || true)
if ((sounds != 1)); then
    echo "the right answer should sound the drum alone; the recording holds $sounds sounds" >&2
    exit 1
fi
