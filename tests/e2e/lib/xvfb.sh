# An X server of the script's own for window checks: Xvfb on a display it picks itself, so
# checks running side by side never meet on one display.
#
# start_xvfb SIZE [DISPLAY]: starts Xvfb with one screen of SIZE (WxH) on DISPLAY, or on a free
# display when none is given, exports DISPLAY and keeps the server's pid in XVFB_PID. Fails
# (status 1) when Xvfb is not installed or does not come up within ten seconds.
# stop_xvfb: ends the server start_xvfb started; safe to call when there is none.
XVFB_PID=""

start_xvfb() {
    local size="$1" wanted="${2:-}" picked waited=0
    command -v Xvfb >/dev/null || return 1
    picked=$(mktemp)
    if [ -n "$wanted" ]; then
        Xvfb "$wanted" -screen 0 "${size}x24" >/dev/null 2>&1 &
        echo "${wanted#:}" >"$picked"
    else
        Xvfb -displayfd 3 -screen 0 "${size}x24" 3>"$picked" >/dev/null 2>&1 &
    fi
    XVFB_PID=$!
    until [ -s "$picked" ] && [ -S "/tmp/.X11-unix/X$(head -1 "$picked")" ]; do
        if ! kill -0 "$XVFB_PID" 2>/dev/null || [ "$waited" -ge 100 ]; then
            stop_xvfb
            rm -f "$picked"
            return 1
        fi
        sleep 0.1
        waited=$((waited + 1))
    done
    export DISPLAY=":$(head -1 "$picked")"
    rm -f "$picked"
}

stop_xvfb() {
    [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null
    XVFB_PID=""
}
