#!/usr/bin/env bash
# Whole runs of vantrel-report --batch on generated files of 10,000 and 100,000 loans (every
# repayment type, terms up to 360 months, a third with the example's fees), on one core:
# elapsed time and peak memory from /usr/bin/time -v. The figures to hold: 10,000 loans within
# 2 s, 100,000 within 15 s, and the peak memory the same for both (rows are streamed).
#
#     scripts/bench-batch.sh [TOOL]      (default build/vantrel-report)
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
TOOL="${1:-$ROOT/build/vantrel-report}"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
cp "$ROOT/examples/example.crd" "$WORK/fees.crd"

generate() {
    awk -v rows="$1" 'BEGIN {
        print "base-value,down-percent,term-months,rate,type,start,currency,fees"
        for (row = 0; row < rows; ++row) {
            printf "%d,%d,%d,%d.25,%d,2026-%02d-%02d,EUR,%s\n", 50000 + (row % 997) * 250,
                   row % 40, 12 + row % 349, 3 + row % 9, row % 4, 1 + row % 12,
                   1 + row % 28, (row % 3 == 0 ? "fees.crd" : "")
        }
    }' > "$WORK/loans-$1.csv"
}

for rows in 10000 100000; do
    generate "$rows"
    taskset -c 0 /usr/bin/time -v "$TOOL" --batch "$WORK/loans-$rows.csv" \
        -o "$WORK/results-$rows.csv" 2> "$WORK/time-$rows.txt"
    elapsed="$(sed -n 's/.*Elapsed (wall clock) time (h:mm:ss or m:ss): //p' "$WORK/time-$rows.txt")"
    user="$(sed -n 's/.*User time (seconds): //p' "$WORK/time-$rows.txt")"
    rss="$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$WORK/time-$rows.txt")"
    priced="$(($(wc -l < "$WORK/results-$rows.csv") - 1))"
    echo "$rows loans: $elapsed elapsed, ${user} s user, peak ${rss} KiB, $priced rows written"
done
