#!/usr/bin/env bash
# Two hive-server instances sharing rooms through Redis against one instance alone, in one
# run, under the same relay load from bench_hive_relay: 100 rooms of 4 clients, every other
# client of a room on each instance, so that half of each room's deliveries cross between the
# instances. Prints one table: deliveries per second, p50/p99 latency, CPU of all the server
# side (and, in the notes, of each instance and of Redis apart), memory.
#
#   bench/server/run_instances.sh
#
# Environment: BENCH_SECONDS (load time, default 10), BENCH_RATE (messages per second per
# client; default "25 100": a load one instance relays, and one beyond what it relays on one
# core), BENCH_ROOMS (default 100), BENCH_BUILD (the Release build folder, default
# build-bench-server as run.sh).
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="${BENCH_BUILD:-$root/build-bench-server}"
seconds="${BENCH_SECONDS:-10}"
rates="${BENCH_RATE:-25 100}"
rooms="${BENCH_ROOMS:-100}"
baseConfig="$root/bench/server/hive-server.bench.json"

command -v redis-server >/dev/null || { echo "run_instances.sh: redis-server is not installed (scripts/setup.sh)" >&2; exit 1; }
if [[ ! -f "$build/CMakeCache.txt" ]]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTABLEBEE_BUILD_TESTS=OFF >/dev/null
fi
cmake --build "$build" -j2 --target hive-server bench_hive_relay
if [[ "$(ulimit -n)" != unlimited && "$(ulimit -n)" -lt 4096 ]]; then
  ulimit -n "$(ulimit -Hn)" 2>/dev/null || true
fi

work="$(mktemp -d)"
pids=()
stopAll() {
  local pid
  for pid in "${pids[@]}"; do kill -TERM "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  pids=()
}
trap 'stopAll; rm -rf "$work"' EXIT

freePort() { node -e 'const s=require("net").createServer().listen(0,"127.0.0.1",()=>{console.log(s.address().port);s.close()})'; }

# The bench configuration with a "redis" section (and the token secret the instances share).
instanceConfig() {
  node -e '
    const c = JSON.parse(require("fs").readFileSync(process.argv[1], "utf8"));
    c.tokenSecret = "bench instances share this";
    c.redis = { port: Number(process.argv[2]), instanceId: process.argv[3] };
    console.log(JSON.stringify(c));' "$baseConfig" "$1" "$2"
}

# Starts hive-server with a configuration; sets pid and port.
startHive() {
  local config="$1" log="$2"
  "$build/src/server/hive-server" --config "$config" 2>"$log" &
  pid=$!
  pids+=("$pid")
  port=""
  for _ in $(seq 100); do
    port="$(sed -n 's/.*listening on 127\.0\.0\.1:\([0-9]*\).*/\1/p' "$log" | head -n1)"
    [[ -n "$port" ]] && return 0
    sleep 0.1
  done
  echo "run_instances.sh: hive-server did not start; its log:" >&2
  cat "$log" >&2
  exit 1
}

rows="$work/rows.tsv"
: >"$rows"
started=$SECONDS
for rate in $rates; do
  echo "run_instances.sh: one instance, ${rate} msg/s per client" >&2
  startHive "$baseConfig" "$work/alone.log"
  "$build/bench/server/bench_hive_relay" --server hive --port "$port" --pid "$pid" --hive-config "$baseConfig" \
    --scenario relay --rooms "$rooms" --clients 4 --rate "$rate" --seconds "$seconds" --size 300 \
    | sed "s/^relay /relay ${rate}\/s /" | tee -a "$rows"
  stopAll

  echo "run_instances.sh: two instances and Redis, ${rate} msg/s per client" >&2
  redisPort="$(freePort)"
  redis-server --port "$redisPort" --bind 127.0.0.1 --save "" --appendonly no --dir "$work" \
    --client-output-buffer-limit "pubsub 0 0 0" >"$work/redis.log" 2>&1 &
  redisPid=$!
  pids+=("$redisPid")
  for _ in $(seq 50); do redis-cli -p "$redisPort" ping >/dev/null 2>&1 && break; sleep 0.1; done
  instanceConfig "$redisPort" one >"$work/one.json"
  instanceConfig "$redisPort" two >"$work/two.json"
  startHive "$work/one.json" "$work/one.log"; pid1=$pid port1=$port
  startHive "$work/two.json" "$work/two.log"; pid2=$pid port2=$port
  for _ in $(seq 50); do grep -q "redis: connected" "$work/two.log" && grep -q "redis: connected" "$work/one.log" && break; sleep 0.1; done
  "$build/bench/server/bench_hive_relay" --server hive --port "$port1" --pid "$pid1" --port2 "$port2" --pid2 "$pid2" \
    --redis-pid "$redisPid" --hive-config "$work/one.json" \
    --scenario relay --rooms "$rooms" --clients 4 --rate "$rate" --seconds "$seconds" --size 300 \
    | sed "s/^relay /relay ${rate}\/s /" | tee -a "$rows"
  stopAll
done

echo
echo "Instances benchmark: ${rooms} rooms of 4 clients (every other client on the second instance), ~300-byte" \
  "messages for ${seconds} s; latency send to receive; CPU over the load (all server-side processes), memory of the" \
  "first instance at the end. $(nproc) cores, load average $(cut -d' ' -f1 /proc/loadavg), $((SECONDS - started)) s."
{
  printf 'Scenario\tServer\tDelivered/s\tp50 ms\tp99 ms\tCPU %%\tCPU us/delivery\tVmRSS MB\tVmHWM MB\tNotes\n'
  cat "$rows"
} | column -t -s $'\t'
