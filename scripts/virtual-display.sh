# shellcheck shell=bash
# A private virtual display for the tests and scripts that need a real X server. Source it:
#   . scripts/virtual-display.sh
#   virtual_display_start [WIDTHxHEIGHT] [DPI]   default 1366x768 at 96 dots per inch
#   ...                                          DISPLAY is exported, virtual_display_pid is the server
#   virtual_display_stop                         ends that server by its pid and waits for it
# The server picks a free display number itself and says it (-displayfd), so two suites on one
# machine never meet on one server, and it survives its clients (-noreset): without that, the last
# client to leave makes it reset, and a program connecting during the reset is refused.
# A dpi of 192 is a desktop set to 200 %, as Qt reads it from Xft.dpi.
# The wait for the server is bounded by VIRTUAL_DISPLAY_WAIT seconds (60 by default): generous for a
# machine at load 10. On failure the function says what it waited for, prints the server's log and
# returns 1 (a caller under set -e ends there).

virtual_display_pid=
virtual_display_dir=

virtual_display_start() {
    local size=${1:-1366x768} dpi=${2:-96} wait_for=${VIRTUAL_DISPLAY_WAIT:-60} number='' end
    virtual_display_stop
    command -v Xvfb >/dev/null || { echo "virtual display: Xvfb is missing (scripts/deps.sh installs it)" >&2; return 1; }
    virtual_display_dir=$(mktemp -d "${TMPDIR:-/tmp}/stolbik-display.XXXXXX")
    # The server writes its display number and a line break to file descriptor 3 once it accepts
    # connections.
    Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 "${size}x24" \
        3>"$virtual_display_dir/number" >"$virtual_display_dir/log" 2>&1 &
    virtual_display_pid=$!
    end=$((SECONDS + wait_for))
    while ((SECONDS < end)); do
        number=$(cat "$virtual_display_dir/number" 2>/dev/null) || true
        [[ $number =~ ^[0-9]+$ ]] && break
        number=
        kill -0 "$virtual_display_pid" 2>/dev/null || break
        sleep 0.05
    done
    if [ -z "$number" ]; then
        _virtual_display_fail "Xvfb to say its display number"
        return 1
    fi
    export DISPLAY=":$number"
    # It said it listens; a client that connects and gets the screen proves it.
    while ((SECONDS < end)); do
        xdpyinfo >/dev/null 2>&1 && break
        kill -0 "$virtual_display_pid" 2>/dev/null || break
        sleep 0.05
    done
    if ! xdpyinfo >/dev/null 2>&1; then
        _virtual_display_fail "Xvfb on $DISPLAY to answer a client"
        return 1
    fi
    # Qt reads the resource as xrdb writes it, with a tab after the colon.
    if [ "$dpi" != 96 ]; then
        xprop -root -format RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "$(printf 'Xft.dpi:\t%s\n' "$dpi")"
    fi
    return 0
}

virtual_display_stop() {
    if [ -n "${virtual_display_pid:-}" ]; then
        kill "$virtual_display_pid" 2>/dev/null || true
        wait "$virtual_display_pid" 2>/dev/null || true
    fi
    [ -z "${virtual_display_dir:-}" ] || rm -rf "$virtual_display_dir"
    virtual_display_pid=
    virtual_display_dir=
    return 0
}

_virtual_display_fail() {
    local state="was still running"
    kill -0 "$virtual_display_pid" 2>/dev/null || state="had ended"
    echo "virtual display: gave up waiting for $1 (at most ${VIRTUAL_DISPLAY_WAIT:-60} s); the server $state. Its log:" >&2
    tail -n 20 "$virtual_display_dir/log" >&2
    virtual_display_stop
}
