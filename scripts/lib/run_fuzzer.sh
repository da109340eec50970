# Sourced by the fuzzing scripts; $root is the repository.
#
# fuzz_target TARGET BINARY SEED_CORPUS DICT SECONDS builds a libFuzzer target (Clang,
# AddressSanitizer and UBSan) in the fuzz tree, $TABLEBEE_FUZZ_BUILD_DIR (default build-fuzz),
# with $TABLEBEE_FUZZ_CXX (default clang++-14), and runs BINARY (a path in that tree) for
# SECONDS on a scratch copy of the seed corpus, so that the checked-in corpus stays as it is.
fuzz_target() {
  local target="$1" binary="$2" seeds="$3" dict="$4" seconds="$5"
  local build="${TABLEBEE_FUZZ_BUILD_DIR:-$root/build-fuzz}"
  local cxx="${TABLEBEE_FUZZ_CXX:-clang++-14}"
  if ! command -v "$cxx" >/dev/null; then
    echo "fuzz: $cxx is missing; scripts/setup.sh installs it" >&2
    exit 2
  fi
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" \
    -DCMAKE_CXX_COMPILER="$cxx" -DTABLEBEE_FUZZ=ON -DTABLEBEE_SANITIZE=ON \
    -DTABLEBEE_BUILD_TESTS=OFF -DTABLEBEE_BUILD_BENCH=OFF >/dev/null
  cmake --build "$build" -j "$(nproc)" --target "$target"

  fuzz_corpus="$(mktemp -d)"
  trap 'rm -rf "$fuzz_corpus"' EXIT
  cp "$seeds"/* "$fuzz_corpus"/
  run_fuzzer "$build/$binary" "$seconds" "$fuzz_corpus" "$dict" "$build/artifacts"
}

# run_fuzzer BINARY SECONDS CORPUS_DIR DICT ARTIFACT_DIR
# runs a libFuzzer binary for a bounded time with the sanitizers set to stop at the first report.
# Its progress goes to a log file next to the artifacts; on success only the final figures are
# printed, on failure the report itself, the input that caused it (base64, when small) and, as
# the last line, the reason in a few words, so a truncated CI log still says what happened.
run_fuzzer() {
  local binary="$1" seconds="$2" corpus="$3" dict="$4" artifacts="$5"
  local name log status=0
  name="$(basename "$binary")"
  mkdir -p "$artifacts"
  log="$artifacts/$name.log"

  # Leaks are checked at the end of each input; the sanitizers stop at the first report.
  export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
  export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
  export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$root/tests/lsan.supp:print_suppressions=0}"

  local before
  before="$(date +%s)"
  "$binary" -max_total_time="$seconds" -max_len=8192 -timeout=30 -rss_limit_mb=3072 \
    -dict="$dict" -artifact_prefix="$artifacts/" -print_final_stats=1 "$corpus" >"$log" 2>&1 || status=$?

  if [ "$status" -eq 0 ]; then
    grep -E '^(Done|stat::)' "$log" || true
    return 0
  fi

  echo "fuzz: $name exited with $status after $(($(date +%s) - before)) s; the report:" >&2
  # Everything but the progress lines and the dictionary that libFuzzer prints on its way.
  grep -vE '^#[0-9]+[[:space:]]+(NEW|REDUCE|pulse|INITED|RELOAD)|^[[:space:]]+NEW_FUNC|^"|Uses: [0-9]+$' "$log" | tail -n 120 >&2
  local input
  input="$(ls -t "$artifacts"/crash-* "$artifacts"/leak-* "$artifacts"/timeout-* "$artifacts"/oom-* \
    "$artifacts"/slow-unit-* 2>/dev/null | head -n 1 || true)"
  if [ -n "$input" ] && [ "$(stat -c %s "$input")" -le 8192 ]; then
    echo "fuzz: the input ($(basename "$input")), base64:" >&2
    base64 -w 100 "$input" >&2
  fi
  local reason
  reason="$(grep -oE 'ERROR: (AddressSanitizer|LeakSanitizer|libFuzzer): [a-z-]+( on [a-z-]+)?|runtime error: .{0,80}|deadly signal|ALARM: .{0,60}|'"$name"': .{0,100}' "$log" | head -n 1 || true)"
  echo "fuzz: the fuzzer failed (${reason:-exit status $status}); the input is in $artifacts/, the log in $log" >&2
  return 1
}
