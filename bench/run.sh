#!/usr/bin/env bash
# The speed and memory figures of the drawing, the moves and the reading of saved games.
# Builds the benchmarks in build-bench (Release, Google Benchmark) and runs them on Qt's
# offscreen platform. The console shows every figure and, at the end, the goals worked
# out as ratios within this one run; bench/results.json keeps the same figures for
# comparing runs, bench/memory.json the resident memory with the largest board loaded.
# Extra arguments go to the benchmark program, e.g. --benchmark_filter=DrawBoard.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${QUARVEL_BENCH_DIR:-build-bench}

cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUARVEL_BUILD_BENCH=ON >/dev/null
cmake --build "$BUILD_DIR" --target quarvel_bench_drawing quarvel_memory

export QT_QPA_PLATFORM=offscreen
# Medians of repetitions: the machine may be busy with other work, and a median shrugs off
# the runs it disturbed.
"$BUILD_DIR/bench/drawing/quarvel_bench_drawing" --benchmark_repetitions=5 \
    --benchmark_report_aggregates_only=true --benchmark_out=bench/results.json \
    --benchmark_out_format=json "$@"
echo
"$BUILD_DIR/bench/drawing/quarvel_memory" bench/memory.json
