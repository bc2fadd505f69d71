#!/bin/sh
# Pictures of every tab of the main window and of the print, preview and export dialogs, taken on
# a virtual X display, and the whole report of a 30-year loan printed to report.pdf.
# Usage: [SCREEN=1024x600] [VANTREL_SCREENSHOT_LANG=ru] scripts/screenshot-window.sh
#        [build-dir] [output-dir]
set -eu
build=${1:-build}
out=${2:-/tmp/vantrel-screenshots}
mkdir -p "$out"
export VANTREL_SCREENSHOT_DIR="$out"
export QT_QPA_PLATFORM=xcb
for test in window_MainFormTest window_ReportOutputTest; do
    xvfb-run -a -s "-screen 0 ${SCREEN:-1280x1024}x24" \
        "$build/tests/$test" screenshots 2>/dev/null | grep -E "PASS|FAIL|SKIP" || true
done
ls "$out"/*.png "$out"/*.pdf
