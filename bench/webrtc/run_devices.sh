#!/bin/sh
# Peer links between device processes over a local hive-server, inside a network namespace of
# its own: time from a second device's join to its open link, and memory and threads a link
# with ten devices in a room. BUILD_DIR: a configured Release build folder (default: build-rel).
set -e
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="${BUILD_DIR:-$root/build-rel}"
cmake --build "$build" -j2 --target hive-server tablebee-device
exec "$root/tests/webrtc/in_netns.sh" python3 "$root/bench/webrtc/bench_device_links.py" --build "$build" "$@"
