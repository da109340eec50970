#!/usr/bin/env bash
# The relay benchmark: hive-server and a Socket.IO 4 relay under Node (bench/server-node) under
# the same client load from bench_hive_relay, scenario by scenario, each on a fresh server
# process on a loopback port. Prints one table at the end.
#
#   bench/server/run.sh
#
# Environment: BENCH_SECONDS (load time of a relay scenario, default 10), BENCH_RATE (messages
# per second per client, default 200: the 100-room scenario then offers 240,000 deliveries a
# second, beyond what one core relays, and shows each server's ceiling; with two cores the load
# side reaches its own limit there too, and says so), BENCH_HOLD_SECONDS
# (default 5), BENCH_SERVERS ("hive node" by default; one of them to run only it), BENCH_NICE
# (a niceness for the servers and the load, e.g. -10 as root, when other work on the machine
# would otherwise skew the figures),
# BENCH_SCENARIOS ("relay large hold" by default; a subset to run only those, or "stall": a
# 70 MiB message, joined and anonymous, while stall_probe.js times a pair of its own), BENCH_BUILD
# (a Release build tree to use instead of build-bench-server), BENCH_HIVE_BINARY (another
# hive-server program to run, e.g. an earlier build kept for comparison).
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="${BENCH_BUILD:-$root/build-bench-server}"
seconds="${BENCH_SECONDS:-10}"
rate="${BENCH_RATE:-200}"
holdSeconds="${BENCH_HOLD_SECONDS:-5}"
servers="${BENCH_SERVERS:-hive node}"
scenarios=" ${BENCH_SCENARIOS:-relay large hold} "
config="$root/bench/server/hive-server.bench.json"

if [[ ! -f "$build/CMakeCache.txt" ]]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTABLEBEE_BUILD_TESTS=OFF >/dev/null
fi
cmake --build "$build" -j2 --target hive-server bench_hive_relay
if [[ ! -d "$root/bench/server-node/node_modules" ]]; then
  (cd "$root/bench/server-node" && npm ci --no-audit --no-fund --loglevel=error)
fi

# 2,000 connections need as many descriptors on each side, plus the process's own.
if [[ "$(ulimit -n)" != unlimited && "$(ulimit -n)" -lt 8192 ]]; then
  ulimit -n "$(ulimit -Hn)" 2>/dev/null || true
  if [[ "$(ulimit -Hn)" != unlimited && "$(ulimit -n)" -lt 4500 ]]; then
    echo "run.sh: the descriptor limit ($(ulimit -n)) is too low for 2,000 connections" >&2
    exit 1
  fi
fi

# Server and load on cores of their own when there are two: one io_context thread against the
# Node event loop, and the load generator not competing with either.
serverCpu=() clientCpu=()
if [[ -n "${BENCH_NICE:-}" ]]; then
  serverCpu=(nice -n "$BENCH_NICE") clientCpu=(nice -n "$BENCH_NICE")
fi
if command -v taskset >/dev/null && (($(nproc) >= 2)); then
  serverCpu+=(taskset -c 1) clientCpu+=(taskset -c 0)
fi

work="$(mktemp -d)"
serverPid=""
stopServer() {
  if [[ -n "$serverPid" ]]; then
    kill -TERM "$serverPid" 2>/dev/null || true
    wait "$serverPid" 2>/dev/null || true
    serverPid=""
  fi
}
trap 'stopServer; rm -rf "$work"' EXIT

# Starts one server; sets serverPid and port.
startServer() {
  local kind="$1" log="$work/$1.log"
  : >"$log"
  if [[ "$kind" == hive ]]; then
    "${serverCpu[@]}" "${BENCH_HIVE_BINARY:-$build/src/server/hive-server}" --config "$config" 2>"$log" &
  else
    "${serverCpu[@]}" node "$root/bench/server-node/relay.js" >"$log" 2>&1 &
  fi
  serverPid=$!
  port=""
  for _ in $(seq 100); do
    if [[ "$kind" == hive ]]; then
      port="$(sed -n 's/.*listening on 127\.0\.0\.1:\([0-9]*\).*/\1/p' "$log" | head -n1)"
    else
      port="$(sed -n 's/^{"port":\([0-9]*\)}$/\1/p' "$log" | head -n1)"
    fi
    [[ -n "$port" ]] && return 0
    sleep 0.1
  done
  echo "run.sh: $kind did not start; its log:" >&2
  cat "$log" >&2
  exit 1
}

rows="$work/rows.tsv"
: >"$rows"
scenario() {
  local kind
  for kind in $servers; do
    startServer "$kind"
    echo "run.sh: $kind: $*" >&2
    "${clientCpu[@]}" "$build/bench/server/bench_hive_relay" --server "$kind" --port "$port" --pid "$serverPid" \
      --hive-config "$config" "$@" | tee -a "$rows"
    stopServer
  done
}

started=$SECONDS
if [[ "$scenarios" == *" relay "* ]]; then
  for rooms in 1 10 100; do
    scenario --scenario relay --rooms "$rooms" --clients 4 --rate "$rate" --seconds "$seconds" --size 300
  done
fi
[[ "$scenarios" == *" large "* ]] && scenario --scenario large --bytes 20000000 --repeat 3
[[ "$scenarios" == *" hold "* ]] && scenario --scenario hold --rooms 500 --clients 4 --rate 1 --seconds "$holdSeconds"
if [[ "$scenarios" == *" stall "* ]]; then
  appKey="$(node -e 'console.log(require(process.argv[1]).appKeys[0].key)' "$config")"
  appSecret="$(node -e 'console.log(require(process.argv[1]).appKeys[0].secret)' "$config")"
  for anonymous in 0 1; do
    startServer hive
    "${clientCpu[@]}" node "$root/bench/server/stall_probe.js" "http://127.0.0.1:$port" "$appKey" "$appSecret" probe 8 \
      >"$work/probe.json" 2>&1 &
    probePid=$!
    sleep 1.5
    "${clientCpu[@]}" "$build/bench/server/bench_hive_relay" --server hive --port "$port" --pid "$serverPid" \
      --hive-config "$config" --scenario stall --clients 5 --rate 50 --bytes 73400320 --anonymous "$anonymous" | tee -a "$rows"
    wait "$probePid" || true
    echo "run.sh: stall (anonymous $anonymous): the probe pair in its own process saw $(cat "$work/probe.json") (ms)" >&2
    stopServer
  done
fi

echo
echo "Relay benchmark: 4 clients per room, ${rate} msg/s of ~300 bytes per client for ${seconds} s; latency send to" \
  "receive; CPU over the load; memory at the end. $(nproc) cores, load average $(cut -d' ' -f1 /proc/loadavg), $((SECONDS - started)) s."
{
  printf 'Scenario\tServer\tDelivered/s\tp50 ms\tp99 ms\tCPU %%\tCPU us/delivery\tVmRSS MB\tVmHWM MB\tNotes\n'
  cat "$rows"
} | column -t -s $'\t'

# The aim: hive-server relays at least twice what the Node relay does, at no worse p99. Where
# both relay all that is offered, the rates are equal and CPU per delivery tells them apart.
awk -F'\t' '
  $2 == "hive-server" { hive[$1] = $3; hiveP99[$1] = $5; hiveCost[$1] = $7 }
  $2 == "node-sio4"   { node[$1] = $3; nodeP99[$1] = $5; nodeCost[$1] = $7 }
  END {
    for (s in hive) if (s ~ /^relay [0-9]+x/ && (s in node) && node[s] > 0 && hiveCost[s] > 0)
      printf "%s: hive-server %.2fx the deliveries/s of node at %.2fx its CPU per delivery; p99 %s vs %s ms\n",
        s, hive[s] / node[s], hiveCost[s] / nodeCost[s], hiveP99[s], nodeP99[s]
  }' "$rows" | sort -V
