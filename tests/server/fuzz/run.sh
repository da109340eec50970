#!/usr/bin/env bash
# Builds the hive-server input fuzzer (Clang, libFuzzer, AddressSanitizer, UBSan) in a tree of
# its own and runs it for a bounded time on a scratch copy of the seed corpus.
#   tests/server/fuzz/run.sh [seconds]        default 60
# Exits non-zero when the fuzzer finds a crash, a leak, a hang or runs out of memory; the input
# is kept under <build>/artifacts/ (replay: <build>/tests/server/fuzz/fuzz_hive_input <file>).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../../.." && pwd)"
here="$root/tests/server/fuzz"

# shellcheck source=scripts/lib/run_fuzzer.sh
source "$root/scripts/lib/run_fuzzer.sh"
fuzz_target fuzz_hive_input tests/server/fuzz/fuzz_hive_input "$here/corpus" "$here/hive_input.dict" "${1:-60}"
