#!/bin/sh
# Builds and runs the peer link benchmark in a network namespace of its own (no traffic
# leaves it). BUILD_DIR: a configured build folder (default: build).
set -e
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="${BUILD_DIR:-$root/build}"
cmake --build "$build" -j2 --target bench_webrtc
# Figures only: the links' own debug lines would bury them.
export QT_LOGGING_RULES="${QT_LOGGING_RULES:-tablebee.*.debug=false}"
exec "$root/tests/webrtc/in_netns.sh" "$build/bench/webrtc/bench_webrtc"
