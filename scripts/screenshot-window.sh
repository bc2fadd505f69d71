#!/bin/sh
# Pictures of every tab of the main window, taken on a virtual X display.
# Usage: [SCREEN=1024x600] scripts/screenshot-window.sh [build-dir] [output-dir]
set -eu
build=${1:-build}
out=${2:-/tmp/vantrel-screenshots}
mkdir -p "$out"
export VANTREL_SCREENSHOT_DIR="$out"
export QT_QPA_PLATFORM=xcb
xvfb-run -a -s "-screen 0 ${SCREEN:-1280x1024}x24" \
    "$build/tests/window_MainFormTest" screenshots 2>/dev/null | grep -E "PASS|FAIL|SKIP" || true
ls "$out"/*.png
