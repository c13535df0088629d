#!/usr/bin/env bash
# Proves that a synchronous play of the right-answer drum really reaches a sound server: the
# player's output is recorded from a PulseAudio null sink and must hold the whole drum; played
# again at a quarter of the volume, its peak is a quarter as high.
#   pulse_record.sh PLAY_SOUND PCM_LEVEL
set -euo pipefail
play_sound=$1
pcm_level=$2
here=$(cd "$(dirname "$0")" && pwd)

work=$(mktemp -d /tmp/stolbik_record.XXXXXX)
trap 'rm -rf "$work"' EXIT
cd "$work" # no Sounds/ here: the player finds the drum beside play_sound

"$here/record_output.sh" "$work/drum.raw" "$play_sound" Sounds/Drum1.wav sync | tee "$work/play.txt"
took=$(sed -n 's/^device open, play took \([0-9.]*\) s$/\1/p' "$work/play.txt")
if [[ -z $took ]]; then
    echo "the player opened no PulseAudio device" >&2
    exit 1
fi
# The drum lasts 0.78 s: the synchronous play must last at least that, and not much longer: its tail
# and a busy machine's late wake-up, well short of the 5 s the player ever waits.
if ! awk -v t="$took" 'BEGIN { exit !(t >= 0.78 && t < 2.8) }'; then
    echo "a synchronous play of the 0.78 s drum took $took s" >&2
    exit 1
fi
# On a busy machine the stream can run dry for a moment: the server fills the gap with silence and
# the recorded drum grows longer (a gap of 0.1 s or more would split it into two sounds).
"$pcm_level" "$work/drum.raw" 0.6 1.3
peak() { sed -n 's/^sound at .*, peak \([0-9]*\) .*/\1/p' "$1" | sort -n | tail -1; }
"$pcm_level" "$work/drum.raw" 0.6 1.3 >"$work/full.txt"
"$here/record_output.sh" "$work/quiet.raw" "$play_sound" Sounds/Drum1.wav sync 25 >/dev/null
"$pcm_level" "$work/quiet.raw" 0.3 1.3 | tee "$work/quiet.txt"
full=$(peak "$work/full.txt")
quiet=$(peak "$work/quiet.txt")
if ! awk -v f="$full" -v q="$quiet" 'BEGIN { exit !(q > 0.2 * f && q < 0.3 * f) }'; then
    echo "at volume 25 the drum's peak is $quiet, at 100 it is $full: not a quarter" >&2
    exit 1
fi
