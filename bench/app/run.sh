#!/usr/bin/env bash
# Start-up of the app against a local hive-server: time from process start to the role
# selection's first frame and resident memory then (the app prints both), over several runs;
# then the time of a language switch (from the self-test). Prints figures; not a test.
#
#   bench/app/run.sh [runs]      TABLEBEE_BUILD_DIR picks the build (default build-rel)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="${TABLEBEE_BUILD_DIR:-$root/build-rel}"
runs="${1:-5}"
if [[ ! -f "$build/CMakeCache.txt" ]]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTABLEBEE_BUILD_BENCH=OFF
fi
cmake --build "$build" -j "$(nproc)" --target tablebee hive-server
"$root/config/make-dev-certificate.sh" >/dev/null
port="$(sed -n 's/.*"port": *\([0-9]*\).*/\1/p' "$root/config/hive-server.dev.json" | head -n1)"
work="$(mktemp -d)"
pids=()
trap 'for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; wait 2>/dev/null || true; rm -rf "$work"' EXIT

"$build/src/server/hive-server" --config "$root/config/hive-server.dev.json" 2>/dev/null &
pids+=($!)
for _ in $(seq 50); do (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null && break; sleep 0.1; done
if [[ -z "${DISPLAY:-}" ]]; then
  export DISPLAY=":$((90 + RANDOM % 100))"
  Xvfb "$DISPLAY" -screen 0 1280x1024x24 -nolisten tcp &
  pids+=($!)
  sleep 0.5
fi
mkdir -p "$work/device"
cat > "$work/device/settings.json" <<JSON
{ "roomApiBaseUrl": "https://localhost:$port/api/", "signalingHost": "localhost", "signalingPort": $port,
  "caFile": "$root/config/dev-tls/localhost.crt",
  "publicIpJsonUrl": "https://localhost:$port/ip?format=json", "publicIpTextUrl": "https://localhost:$port/ip" }
JSON
for i in $(seq "$runs"); do
  QT_LOGGING_RULES="*.debug=false;tablebee.*.info=false;tablebee.main.info=true" \
    "$build/src/app/tablebee" --data-dir "$work/device" --exit-after-first-frame 2>&1 |
    sed -n "s/.*first frame of the role selection after/run $i: first frame after/p"
done
QT_LOGGING_RULES="*.info=false" "$build/src/app/tablebee" --self-test 2>/dev/null | grep "language switched" || true
