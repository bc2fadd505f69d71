#!/usr/bin/env bash
# Time of printing to PDF, preview, printing as 300 dpi pictures, HTML export and .doc export of the whole report of a
# 360-month loan in the real window on Qt's offscreen platform (median of 5 each).
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

cmake -S "$ROOT" -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DVANTREL_BUILD_BENCHMARKS=ON >/dev/null
cmake --build "$BUILD_DIR" --target vantrel_output_bench -j 2 >/dev/null

export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    XDG_RUNTIME_DIR="$(mktemp -d)"
    export XDG_RUNTIME_DIR
fi
echo "platform: $QT_QPA_PLATFORM, $(nproc) cores"
for mode in pdf preview printer html doc; do
    "$BUILD_DIR/bench/vantrel_output_bench" "$mode" 2>/dev/null
done
