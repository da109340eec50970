#!/usr/bin/env bash
# Builds the receive-path fuzzer (Clang, libFuzzer, AddressSanitizer, UBSan) in a tree of its
# own and runs it for a bounded time on a scratch copy of the seed corpus, so the checked-in
# corpus stays as it is.
#   scripts/fuzz.sh [seconds]        default 60
# Exits non-zero when the fuzzer finds a crash, a leak, a hang or runs out of memory; the input
# that did it is kept under <build>/artifacts/ (replay: <build>/tests/fuzz/fuzz_receive <file>),
# the whole fuzzer log beside it.
# TABLEBEE_FUZZ_BUILD_DIR chooses the tree (default build-fuzz), TABLEBEE_FUZZ_CXX the compiler.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${1:-60}"
build="${TABLEBEE_FUZZ_BUILD_DIR:-$root/build-fuzz}"
cxx="${TABLEBEE_FUZZ_CXX:-clang++-14}"

if ! command -v "$cxx" >/dev/null; then
  echo "fuzz: $cxx is missing; scripts/setup.sh installs it" >&2
  exit 2
fi

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" \
  -DCMAKE_CXX_COMPILER="$cxx" -DTABLEBEE_FUZZ=ON -DTABLEBEE_SANITIZE=ON \
  -DTABLEBEE_BUILD_TESTS=OFF -DTABLEBEE_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" --target fuzz_receive

corpus="$(mktemp -d)"
trap 'rm -rf "$corpus"' EXIT
cp "$root"/tests/fuzz/corpus/* "$corpus"/

# shellcheck source=scripts/lib/run_fuzzer.sh
source "$root/scripts/lib/run_fuzzer.sh"
run_fuzzer "$build/tests/fuzz/fuzz_receive" "$seconds" "$corpus" "$root/tests/fuzz/receive.dict" "$build/artifacts"
