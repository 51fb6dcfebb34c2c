#!/usr/bin/env bash
# Runs a test program on a real X server (Xvfb) under a real window manager
# (openbox), where a window is framed only after it shows, as on a desktop:
# the offscreen platform of the other tests frames each window as it is made,
# so what a frame learnt late does to a window shows only here. The program
# runs twice: with the window manager as it comes, and with a 40 px panel
# kept free at the bottom of the screen and a title bar as tall as a large
# title font makes it. Exits 77 (skipped) where Xvfb or openbox is missing.
#
#     tests/app/under-window-manager.sh build/tests/test_app --gtest_filter=...
set -uo pipefail
for tool in Xvfb openbox; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "$tool is not installed: no window manager to frame windows here." >&2
        exit 77
    fi
done

work="$(mktemp -d)"
xpid=""
opid=""
stop() {
    [[ -n "$opid" ]] && kill "$opid" 2>/dev/null
    [[ -n "$xpid" ]] && kill "$xpid" 2>/dev/null
    wait 2>/dev/null
}
trap 'stop; rm -rf "$work"' EXIT

# openbox's own configuration with the screen margin and title font changed.
settings() {  # bottom margin, title font size
    sed -e "/<margins>/,/<\/margins>/s#<bottom>[0-9]*</bottom>#<bottom>$1</bottom>#" \
        -e "/<font place=\"ActiveWindow\">/,/<\/font>/s#<size>[0-9]*</size>#<size>$2</size>#" \
        -e "/<font place=\"InactiveWindow\">/,/<\/font>/s#<size>[0-9]*</size>#<size>$2</size>#" \
        /etc/xdg/openbox/rc.xml >"$work/rc-$1-$2.xml"
    echo "$work/rc-$1-$2.xml"
}

status=0
for setup in "0 8" "40 24"; do
    read -r margin font <<<"$setup"
    config="$(settings "$margin" "$font")"
    rm -f "$work/display" "$work/ready"
    # Xvfb picks a free display and writes its number.
    exec 3>"$work/display"
    Xvfb -displayfd 3 -screen 0 1366x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
    xpid=$!
    exec 3>&-
    for _ in $(seq 300); do [[ -s "$work/display" ]] && break; sleep 0.1; done
    if [[ ! -s "$work/display" ]]; then
        echo "Xvfb did not start:" >&2
        cat "$work/xvfb.log" >&2
        exit 1
    fi
    display=":$(head -n 1 "$work/display")"
    DISPLAY="$display" openbox --config-file "$config" --startup "touch $work/ready" >"$work/openbox.log" 2>&1 &
    opid=$!
    for _ in $(seq 300); do [[ -e "$work/ready" ]] && break; sleep 0.1; done
    if [[ ! -e "$work/ready" ]]; then
        echo "openbox did not start:" >&2
        cat "$work/openbox.log" >&2
        exit 1
    fi
    echo "== panel $margin px, title font $font pt, on $display"
    DISPLAY="$display" QT_QPA_PLATFORM=xcb "$@" || status=1
    stop
    xpid=""
    opid=""
done
exit "$status"
