#!/bin/bash
# Builds the fuzz targets (clang, libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer) in build-fuzz/ and runs each of them for the
# given number of seconds (default 60) on a copy of its seed corpus.
#   fuzz.sh [seconds]
# A target is tests/fuzz/fuzz_<name>.cpp with its seeds in
# tests/fuzz/corpus/fuzz_<name>/ and, if there is one, its dictionary
# tests/fuzz/fuzz_<name>.dict. Exits non-zero on any finding (a crash, a
# sanitizer report, a leak, a time-out) or when a target does not build; what
# a target found stays in build-fuzz/fuzz-runs/<name>/.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-60}"
build="${KONTIRA_FUZZ_BUILD_DIR:-$root/build-fuzz}"
"$root/scripts/install-deps.sh" --if-missing

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DKONTIRA_FUZZ=ON -DKONTIRA_BENCH=OFF \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target kontira_fuzz -j "$(nproc)"

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="abort_on_error=1:detect_leaks=1:allocator_may_return_null=1:${ASAN_OPTIONS:-}"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:${UBSAN_OPTIONS:-}"
export LSAN_OPTIONS="print_suppressions=0:${LSAN_OPTIONS:-}"

failed=()
for source in "$root"/tests/fuzz/fuzz_*.cpp; do
  name="$(basename "$source" .cpp)"
  binary="$build/fuzz/$name"
  if [ ! -x "$binary" ]; then
    echo "== $name: not built (is it declared with kontira_add_fuzz_target in tests/fuzz/CMakeLists.txt?)" >&2
    failed+=("$name")
    continue
  fi
  run="$build/fuzz-runs/$name"
  rm -rf "$run"
  mkdir -p "$run/corpus"
  if [ -d "$root/tests/fuzz/corpus/$name" ]; then
    cp -R "$root/tests/fuzz/corpus/$name/." "$run/corpus/"
  fi
  options=(-max_total_time="$seconds" -timeout=30 -rss_limit_mb=4096 -print_final_stats=1
           -artifact_prefix="$run/")
  if [ -f "$root/tests/fuzz/$name.dict" ]; then
    options+=(-dict="$root/tests/fuzz/$name.dict")
  fi
  echo "== $name: ${seconds} s"
  status=0
  "$binary" "${options[@]}" "$run/corpus" >"$run/log" 2>&1 || status=$?
  # The closing lines: executions, coverage and corpus, and any report.
  grep -E '^#[0-9]+[[:space:]]+DONE|^Done [0-9]+ runs|^stat::|^==[0-9]+==ERROR|^==FINDING|^SUMMARY|runtime error:' \
    "$run/log" || tail -n 20 "$run/log"
  findings=("$run"/crash-* "$run"/leak-* "$run"/timeout-* "$run"/oom-* "$run"/slow-unit-*)
  found=0
  for f in "${findings[@]}"; do
    if [ -e "$f" ]; then
      echo "   finding: $f"
      found=1
    fi
  done
  if [ "$status" -ne 0 ] || [ "$found" -ne 0 ] || grep -q 'runtime error:' "$run/log"; then
    echo "== $name: FAILED (exit status $status; log: $run/log)"
    failed+=("$name")
  else
    echo "== $name: no findings"
  fi
done

if [ "${#failed[@]}" -ne 0 ]; then
  echo "Fuzzing found problems in: ${failed[*]}" >&2
  exit 1
fi
