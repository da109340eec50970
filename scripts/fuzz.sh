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

# shellcheck source=scripts/lib/run_fuzzer.sh
source "$root/scripts/lib/run_fuzzer.sh"
fuzz_target fuzz_receive tests/fuzz/fuzz_receive "$root/tests/fuzz/corpus" "$root/tests/fuzz/receive.dict" "${1:-60}"
