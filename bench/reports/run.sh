#!/usr/bin/env bash
# The reports benchmark in a release build: prints its figures; not a test.
#
#   bench/reports/run.sh [bench_reports options]    TABLEBEE_BUILD_DIR picks the build (default build-rel)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="${TABLEBEE_BUILD_DIR:-$root/build-rel}"
if [[ ! -f "$build/CMakeCache.txt" ]]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTABLEBEE_BUILD_TESTS=OFF
fi
cmake --build "$build" -j "$(nproc)" --target bench_reports
QT_LOGGING_RULES="*.debug=false;tablebee.*.info=false" "$build/bench/reports/bench_reports" "$@"
