#!/usr/bin/env bash
# Builds and runs the benchmark, and prints each ratio beside its target. Arguments go to Google
# Benchmark, as in ./bench.sh --benchmark_filter=search
set -euo pipefail
cd "$(dirname "$0")"
scripts/build.sh default orvane-bench
exec build/bin/orvane-bench --benchmark_repetitions=10 --benchmark_min_time=0.1 \
    --benchmark_enable_random_interleaving "$@"
