#!/usr/bin/env bash
# Devices over hive-server on loopback: order delivery time from the waiter's device to the
# kitchen's, and a full sync of a large restaurant to a fresh device. Builds hive-server and
# tablebee-device (Release) in a tree of its own and prints the figures.
#   bench/devices/run.sh [orders] [--stored-bills N] [--no-full-sync]   orders: default 500
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="${TABLEBEE_BENCH_BUILD_DIR:-$root/build-bench-devices}"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTABLEBEE_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" --target hive-server tablebee-device
exec python3 "$root/bench/devices/bench_devices.py" --build "$build" --orders "${1:-500}" "${@:2}"
