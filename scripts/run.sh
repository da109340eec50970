#!/usr/bin/env bash
# Installs what is missing, builds and starts Tablebee: a local hive-server with the
# development configuration (config/hive-server.dev.json) and the app pointed at it.
#
#   ./scripts/run.sh               one device
#   ./scripts/run.sh --devices 2   two devices of one restaurant, each in its own window with
#                                  its own data folder; what one does reaches the other
#
# Data folders: $TABLEBEE_RUN_DIR/device1, device2, … (default ~/.local/share/tablebee-dev).
# Without a display the windows run on a virtual one (Xvfb). Closing the windows (or Ctrl-C)
# stops the server too.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${TABLEBEE_BUILD_DIR:-$root/build}"
run_dir="${TABLEBEE_RUN_DIR:-${XDG_DATA_HOME:-$HOME/.local/share}/tablebee-dev}"
devices=1

usage() { sed -n '2,12p' "${BASH_SOURCE[0]}" | sed 's/^# \{0,1\}//'; }
while (($#)); do
  case "$1" in
    --devices) devices="${2:?--devices needs a number}"; shift 2 ;;
    --devices=*) devices="${1#*=}"; shift ;;
    -h|--help) usage; exit 0 ;;
    *) echo "run.sh: unknown option $1" >&2; usage >&2; exit 2 ;;
  esac
done
if ! [[ "$devices" =~ ^[1-9][0-9]*$ ]]; then
  echo "run.sh: --devices takes a number from 1" >&2
  exit 2
fi

"$root/scripts/setup.sh"
if [[ ! -f "$build/CMakeCache.txt" ]]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build "$build" -j "$(nproc)" --target tablebee hive-server

"$root/config/make-dev-certificate.sh"
certificate="$root/config/dev-tls/localhost.crt"
port="$(sed -n 's/.*"port": *\([0-9]*\).*/\1/p' "$root/config/hive-server.dev.json" | head -n1)"

pids=()
stop() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
}
trap stop EXIT
trap 'exit 130' INT TERM

"$build/src/server/hive-server" --config "$root/config/hive-server.dev.json" &
pids+=($!)
for _ in $(seq 50); do
  if (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; then break; fi
  if ! kill -0 "${pids[0]}" 2>/dev/null; then
    echo "run.sh: hive-server did not start (is port $port taken?)" >&2
    exit 1
  fi
  sleep 0.1
done

if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  display=":$((90 + RANDOM % 100))"
  Xvfb "$display" -screen 0 "$((devices > 2 ? devices * 500 : 1280))x1024x24" -nolisten tcp &
  pids+=($!)
  export DISPLAY="$display"
  echo "run.sh: no display; the windows run on Xvfb $DISPLAY"
  sleep 0.5
fi

apps=()
for i in $(seq "$devices"); do
  dir="$run_dir/device$i"
  mkdir -p "$dir"
  # Each device trusts the development certificate and talks to the local server.
  (umask 077 && cat > "$dir/settings.json" <<JSON
{
  "roomApiBaseUrl": "https://localhost:$port/api/",
  "signalingHost": "localhost",
  "signalingScheme": "https",
  "signalingPort": $port,
  "caFile": "$certificate",
  "publicIpJsonUrl": "https://localhost:$port/ip?format=json",
  "publicIpTextUrl": "https://localhost:$port/ip"
}
JSON
  )
  # Side by side, so that every window can be seen at once (a virtual display has no window
  # manager to place them).
  "$build/src/app/tablebee" --data-dir "$dir" -qwindowgeometry "+$(((i - 1) * 500))+0" &
  apps+=($!)
  pids+=($!)
done
echo "run.sh: $devices device(s) on hive-server port $port; data in $run_dir"
wait "${apps[@]}" || true
