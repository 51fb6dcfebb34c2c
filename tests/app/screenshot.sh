#!/bin/bash
# Renders the main window in both program types, before and after a run (and
# on every result page after "Analyze", and with the notice Esc shows), in
# each of the six languages, at the window's first size and in the room a
# 1366 x 768 laptop screen leaves, to PNG files a person can look at in
# build/screenshots/ (opening-leads-run-de-laptop.png and so on). Set
# VELLOMAR_SCREENSHOT_LANGUAGES (for example "de it") for fewer languages.
# Runs the program under Xvfb (installed when missing and possible), else on
# Qt's offscreen platform. The data folder is a temporary one, so the user's
# own options are never touched.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="${BUILD_DIR:-$root/build}"
out="$build/screenshots"
mkdir -p "$out"

if [ ! -x "$build/tests/test_app" ]; then
    echo "Build first: cmake -S . -B build -G Ninja && cmake --build build" >&2
    exit 1
fi

if ! command -v Xvfb >/dev/null 2>&1 && command -v apt-get >/dev/null 2>&1; then
    if [ "$(id -u)" = 0 ]; then apt-get install -y -qq xvfb >/dev/null || true
    elif command -v sudo >/dev/null 2>&1; then sudo -n apt-get install -y -qq xvfb >/dev/null 2>&1 || true
    fi
fi

data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
export XDG_DATA_HOME="$data"
export VELLOMAR_SCREENSHOT_DIR="$out"
filter='--gtest_filter=Screenshot.*'

if command -v xvfb-run >/dev/null 2>&1; then
    QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1366x768x24" "$build/tests/test_app" "$filter"
else
    echo "Xvfb is not available: rendering on the offscreen platform." >&2
    QT_QPA_PLATFORM=offscreen "$build/tests/test_app" "$filter"
fi
ls -l "$out"/*.png
