# shellcheck shell=bash
# Clicks on the real program's window on a virtual display, for the tests that drive it from outside
# with xdotool. On a busy machine a window can be on the display before it takes clicks: a click is
# repeated until its effect shows on the screen, read back pixel by pixel. Source it.

# Whether the screen shows the program's own green (0, 128, 0) at X Y.
screen_green() {
    [[ $(/usr/bin/import -window root -crop "1x1+$1+$2" -depth 8 txt:- 2>/dev/null | tail -n 1) == *"#008000"* ]]
}

# click_until_shown X Y X2 Y2: clicks at X Y until the screen at X2 Y2 stops being green, for at most
# SCREEN_CLICKS_WAIT seconds (60 by default); on giving up, says what it waited for and returns 1.
click_until_shown() {
    local wait_for=${SCREEN_CLICKS_WAIT:-60} end look
    end=$((SECONDS + wait_for))
    while ((SECONDS < end)); do
        xdotool mousemove "$1" "$2" click 1
        look=$((SECONDS + 3))
        while ((SECONDS < look)); do
            screen_green "$3" "$4" || return 0
            sleep 0.1
        done
    done
    echo "clicked at $1,$2 for $wait_for s; the screen at $3,$4 stayed green" >&2
    return 1
}
