#!/bin/sh
# Builds a fuzz target with clang and runs it for the given number of seconds (600 by default)
# on a working copy of its seed corpus; new inputs it finds stay in fuzz/corpus-work-TARGET/corpus,
# crashing inputs go to fuzz/corpus-work-TARGET/artifacts. The target is the loan-file reader
# (LoanFile, by default) or the whole round of an opened file (VANTREL_FUZZ_TARGET=LoanRoundTrip:
# calculate, every document, table and chart, save, open again).
# Usage: [VANTREL_FUZZ_TARGET=LoanRoundTrip] fuzz/run.sh [seconds] [extra libFuzzer options...]
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
build="$root/build-fuzz"
seconds=${1:-600}
if [ $# -gt 0 ]; then shift; fi
target=${VANTREL_FUZZ_TARGET:-LoanFile}
case "$target" in
    LoanFile) seeds="$here/corpus"; work="$here/corpus-work" ;;
    LoanRoundTrip) seeds="$here/corpus-round-trip"; work="$here/corpus-work-round-trip" ;;
    *) echo "unknown fuzz target $target (LoanFile or LoanRoundTrip)" >&2; exit 64 ;;
esac

cmake -S "$root" -B "$build" -G Ninja \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++-14 \
    -DVANTREL_BUILD_FUZZERS=ON -DVANTREL_BUILD_TESTS=OFF -DVANTREL_BUILD_BENCHMARKS=OFF
ninja -C "$build" -j2 "${target}Fuzzer"

mkdir -p "$work/corpus" "$work/artifacts"
cp -n "$seeds"/* "$work/corpus/"

exec "$build/fuzz/${target}Fuzzer" "$work/corpus" \
    -dict="$here/loanfile.dict" \
    -max_total_time="$seconds" -max_len=65536 -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$work/artifacts/" -print_final_stats=1 "$@"
