#!/usr/bin/env bash
# Installs what is missing, builds and starts Tablebee.
# Until the app's window lands, this starts the core smoke run: it opens a device's database
# in a data folder (created with its default rows) and exercises it end to end.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${TABLEBEE_BUILD_DIR:-$root/build}"

"$root/scripts/setup.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" -j "$(nproc)"
ctest --test-dir "$build" -L smoke --output-on-failure
