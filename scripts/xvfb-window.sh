# Sourced by the screenshot scripts: a private Xvfb display, and the main window of an updater
# started on it saved as a picture. The caller starts the program after start_display and
# names, in $stop, what the exit trap must end before the display.
start_display() {
    display=:$((90 + RANDOM % 100))
    Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb=$!
    stop=""
    # The program ends before the display does.
    trap '{ [ -n "$stop" ] && kill $stop && wait $stop; kill $xvfb; wait $xvfb; } 2>/dev/null || true' EXIT
    export DISPLAY=$display
    for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
}

# Waits up to 10 s for the main window, lets it settle, and saves it to $1.
save_main_window() {
    local window=""
    for _ in $(seq 100); do
        window=$(xdotool search --name '^MQ-418 Updater$' 2>/dev/null | head -n 1 || true)
        [ -n "$window" ] && break
        sleep 0.1
    done
    [ -n "$window" ] || { echo "the main window did not appear" >&2; exit 1; }
    sleep 1
    mkdir -p "$(dirname "$1")"
    import -window "$window" "$1"
    echo "saved $1"
}
