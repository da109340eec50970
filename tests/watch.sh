#!/usr/bin/env bash
# usage: watch.sh SECONDS COMMAND [ARGS...]
# Runs a test; when it has not ended after SECONDS, prints where each of its threads is (by
# gdb, when installed) before ending it, so that a test that hangs says where.
set -u
limit="$1"; shift
"$@" &
pid=$!
for ((i = 0; i < limit * 10; i++)); do
  if ! kill -0 "$pid" 2>/dev/null; then
    wait "$pid"
    exit $?
  fi
  sleep 0.1
done
echo "watch.sh: $1 did not end within $limit s; its threads:" >&2
if command -v gdb >/dev/null; then
  timeout 120 gdb -p "$pid" -batch -nx -ex "thread apply all bt 30" >&2 2>&1
else
  for task in /proc/"$pid"/task/*; do
    echo "$(basename "$task") $(cat "$task/comm" 2>/dev/null) $(cat "$task/wchan" 2>/dev/null)" >&2
  done
fi
kill -9 "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
exit 124
