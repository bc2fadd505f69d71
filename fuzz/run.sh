#!/bin/sh
# Builds the loan-file fuzzer with clang and runs it for the given number of seconds (600 by
# default) on a working copy of the seed corpus; new inputs it finds stay in
# fuzz/corpus-work/corpus, crashing inputs go to fuzz/corpus-work/artifacts.
# Usage: fuzz/run.sh [seconds] [extra libFuzzer options...]
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
build="$root/build-fuzz"
seconds=${1:-600}
if [ $# -gt 0 ]; then shift; fi

cmake -S "$root" -B "$build" -G Ninja \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++-14 \
    -DVANTREL_BUILD_FUZZERS=ON -DVANTREL_BUILD_TESTS=OFF -DVANTREL_BUILD_BENCHMARKS=OFF
ninja -C "$build" -j2 LoanFileFuzzer

work="$here/corpus-work"
mkdir -p "$work/corpus" "$work/artifacts"
cp -n "$here"/corpus/* "$work/corpus/"

exec "$build/fuzz/LoanFileFuzzer" "$work/corpus" \
    -dict="$here/loanfile.dict" \
    -max_total_time="$seconds" -max_len=65536 -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$work/artifacts/" -print_final_stats=1 "$@"
