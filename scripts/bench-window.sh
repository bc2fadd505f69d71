#!/usr/bin/env bash
# Speed and memory of the window on Qt's offscreen platform:
#   refresh   leaving a changed rate field -> new result page shown, median of 50 (<= 4 ms)
#   variants  variants tab of a 360-month loan in annuity-payment input, median of 20 (<= 100 ms)
#   charts    charts tab of a 360-month loan shown after a recalculation, median of 20 (<= 16 ms)
#   startup   process start -> first result page shown, median of 10 launches (<= 0.4 s)
#   memory    Pss of the process and its browser processes after 200, 1000 and 5000
#             recalculations (<= 350 MB, no growth beyond noise), with the lowest written
#             memory of each process over the hundred recalculations before each checkpoint;
#             VANTREL_BENCH_LONG=1 goes on to 10,000 and 20,000
#   early     early repayment tab, 360 months with 50 extra repayments: the session's part
#             (<= 16 ms, one frame) and entry applied -> page shown, medians of 30
# Usage: scripts/bench-window.sh [--plain]   (--plain: a bare report view instead of the window)
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

cmake -S "$ROOT" -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DVANTREL_BUILD_BENCHMARKS=ON >/dev/null
cmake --build "$BUILD_DIR" --target vantrel_window_bench -j 2 >/dev/null
BENCH="$BUILD_DIR/bench/vantrel_window_bench"

export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    XDG_RUNTIME_DIR="$(mktemp -d)"
    export XDG_RUNTIME_DIR
fi
LOG="$(mktemp)"
trap 'rm -f "$LOG"' EXIT

# The browser's own diagnostics go to the log; it is shown when a run fails.
run() {
    if ! "$BENCH" "$@" 2>"$LOG"; then
        echo "vantrel_window_bench $* failed:" >&2
        tail -20 "$LOG" >&2
        exit 1
    fi
}

echo "platform: $QT_QPA_PLATFORM, $(nproc) cores"
run refresh "$@"
run variants "$@"
run charts "$@"

# Start-up: from just before the launch to the moment the program has the first result page.
samples=()
for _ in $(seq 10); do
    started=$(date +%s%N)
    line=$(run startup "$@" | grep "first result page at")
    shown=$(sed -E 's/.* at ([0-9]+) ns.*/\1/' <<<"$line")
    samples+=($(((shown - started) / 1000000)))
done
sorted=($(printf '%s\n' "${samples[@]}" | sort -n))
median=${sorted[5]}
verdict=$([ "$median" -le 400 ] && echo met || echo MISSED)
echo "start-up to first result page: runs 10, median $median ms, min ${sorted[0]} ms," \
     "max ${sorted[9]} ms, target <= 400 ms: $verdict"

run memory "$@"
run early
