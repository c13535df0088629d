#!/usr/bin/env bash
# Runs a command with its sound going to a private PulseAudio null sink, and records that sink.
#   record_output.sh RECORDING.raw COMMAND [ARGS...]
# The command runs with SDL_AUDIODRIVER=pulseaudio and PULSE_SERVER set to the private server.
# The recording is raw s16le, 2 channels, 44100 Hz (read it with pcm_level). Exits with the
# command's status, 90 when PulseAudio cannot be started on this machine, or 91 when the recording
# stalls.
set -uo pipefail

if (($# < 2)); then
    echo "usage: record_output.sh RECORDING.raw COMMAND [ARGS...]" >&2
    exit 2
fi
recording=$1
shift

dir=$(mktemp -d /tmp/stolbik_pulse.XXXXXX)
pids=()
cleanup() {
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill "${pids[i]}" 2>/dev/null
        wait "${pids[i]}" 2>/dev/null
    done
    rm -rf "$dir"
}
trap cleanup EXIT

# A home of its own, so nothing of the machine's or the user's PulseAudio set-up is used or changed.
mkdir -p -m 0700 "$dir/run"
export HOME=$dir XDG_RUNTIME_DIR=$dir/run XDG_CONFIG_HOME=$dir/config XDG_CACHE_HOME=$dir/cache
export PULSE_SERVER=unix:$dir/pulse.sock
unset PULSE_SINK PULSE_SOURCE

if ! command -v pulseaudio >/dev/null || ! command -v parec >/dev/null; then
    echo "record_output.sh: pulseaudio and pulseaudio-utils are needed (scripts/deps.sh installs them)" >&2
    exit 90
fi
pulseaudio --daemonize=no --system=false --exit-idle-time=-1 -n --disallow-exit \
    --load="module-null-sink sink_name=nullsink" \
    --load="module-native-protocol-unix auth-anonymous=1 socket=$dir/pulse.sock" >"$dir/pulse.log" 2>&1 &
pids+=($!)
# Bounds generous enough for a machine at load 10; each says what it waited for when it gives up.
wait_seconds=60
end=$((SECONDS + wait_seconds))
while ((SECONDS < end)); do
    pactl info >/dev/null 2>&1 && break
    kill -0 "${pids[0]}" 2>/dev/null || break
    sleep 0.05
done
if ! pactl info >/dev/null 2>&1; then
    echo "record_output.sh: waited up to $wait_seconds s for PulseAudio to answer; it did not. Its log:" >&2
    cat "$dir/pulse.log" >&2
    exit 90
fi

# Without a stream that keeps playing, the null sink's monitor lags and drops the recording.
pacat --latency-msec=20 --playback --raw --format=s16le --rate=44100 --channels=2 -d nullsink /dev/zero &
pids+=($!)
parec -d nullsink.monitor --raw --format=s16le --rate=44100 --channels=2 --latency-msec=10 >"$recording" &
pids+=($!)
# The null sink starts with about a second of latency and only shrinks it to the few milliseconds
# its streams ask for once that has drained: until then a sound would come out late.
settled=no
end=$((SECONDS + wait_seconds))
while ((SECONDS < end)); do
    latency=$(pactl list sinks | sed -n 's/^[[:space:]]*Latency: \([0-9]*\) usec.*/\1/p' | head -n 1)
    if [[ -n $latency ]] && ((latency < 50000)); then
        settled=yes
        break
    fi
    sleep 0.05
done
if [[ $settled != yes ]]; then
    echo "record_output.sh: waited $wait_seconds s for the null sink's latency to fall under 50 ms" \
        "(last: ${latency:-unknown} usec)" >&2
    exit 90
fi

SDL_AUDIODRIVER=pulseaudio "$@"
status=$?

# The tail of the sound, and anything played late, still on its way through the server: the
# recording goes on until it holds another half second (44100 frames of 4 bytes a second).
size_now() { stat -c %s "$recording" 2>/dev/null || echo 0; }
want=$(($(size_now) + 44100 * 4 / 2))
end=$((SECONDS + wait_seconds))
while (($(size_now) < want)) && ((SECONDS < end)); do sleep 0.05; done
if (($(size_now) < want)); then
    echo "record_output.sh: waited $wait_seconds s for the recording to take another half second after the command" >&2
    exit 91
fi
exit "$status"
