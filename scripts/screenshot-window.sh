#!/bin/sh
# Pictures of every tab of the main window and of the print, preview and export dialogs, taken on
# a virtual X display, and the whole report of a 30-year loan printed to report.pdf.
# The main window's tab also gets geometry.txt: where each named widget lies, for comparing two
# layouts to the pixel. SCREEN=1024x600 gives a work area lower than 610 pixels and with it the
# small-screen layout.
# Usage: [SCREEN=1024x600] [VANTREL_SCREENSHOT_LANG=ru] scripts/screenshot-window.sh
#        [build-dir] [output-dir]
set -eu
build=${1:-build}
out=${2:-/tmp/vantrel-screenshots}
mkdir -p "$out"
export VANTREL_SCREENSHOT_DIR="$out"
export QT_QPA_PLATFORM=xcb
for test in window_MainFormLayoutTest window_ReportPrintTest window_RecentFilesMenuTest \
    window_EarlyRepaymentTabTest window_CompareTabTest window_UnsavedChangesTest window_WindowGrowTest \
    window_InputEditingTest window_RateChangesDialogTest window_FeeRatesViewTest; do
    xvfb-run -a -s "-screen 0 ${SCREEN:-1280x1024}x24" \
        "$build/tests/$test" screenshots 2>/dev/null | grep -E "PASS|FAIL|SKIP" || true
done
ls "$out"/*.png "$out"/*.pdf
