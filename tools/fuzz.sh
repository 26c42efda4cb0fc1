#!/usr/bin/env bash
# Long fuzz runs, by hand (the test command runs each target only briefly):
# every fuzz target in turn (or only those named), from its seed corpus, for
# MINUTES each (10 when not given), with a 2 GB memory limit. Prints per target the runs done and
# whether it ended clean; a crash, leak, out-of-memory or hang leaves its
# input and the whole log in the build folder. Exits non-zero unless every
# target ended clean.
#
#   bash tools/fuzz.sh [MINUTES [fuzz_TARGET...]]
#
# Uses the test command's build folder (PELLORA_TEST_BUILD, else build-asan),
# building the fuzz targets there first.
set -uo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$top"

minutes="${1:-10}"
if ! [[ "$minutes" =~ ^[1-9][0-9]*$ ]]; then
  echo "usage: bash tools/fuzz.sh [MINUTES [fuzz_TARGET...]]" >&2
  exit 2
fi
shift $(($# > 0 ? 1 : 0))

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for src in tests/fuzz/fuzz_*.cpp; do targets+=("$(basename "$src" .cpp)"); done
fi
for name in "${targets[@]}"; do
  if [ ! -f "tests/fuzz/$name.cpp" ]; then
    echo "fuzz: no target $name" >&2
    exit 2
  fi
done

build="${PELLORA_TEST_BUILD:-build-asan}"
source tools/sanitized_build.sh
pellora_configure_sanitized "$build" || exit 1
cmake --build "$build" -j "$(nproc)" --target "${targets[@]}" >/dev/null || {
  echo "fuzz: the targets do not build" >&2
  exit 1
}

status=0
for name in "${targets[@]}"; do
  short="${name#fuzz_}"
  out="$build/tests/fuzz"
  seeds=()
  [ -d "tests/fuzz/corpus/$short" ] && seeds=("tests/fuzz/corpus/$short")
  # New inputs go to the build tree; the seed corpus is only read.
  mkdir -p "$out/$name-corpus" "$out/$name-artifacts"
  log="$out/$name.log"
  "$out/$name" -max_total_time=$((minutes * 60)) -rss_limit_mb=2048 -max_len=65536 \
    -timeout=60 -print_final_stats=1 -artifact_prefix="$out/$name-artifacts/" \
    "$out/$name-corpus" "${seeds[@]}" >"$log" 2>&1
  rc=$?
  runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)"
  [ -n "$runs" ] || runs="$(sed -n 's/^#\([0-9][0-9]*\).*/\1/p' "$log" | tail -n 1)"
  fault="$(grep -m 1 -E '^(==[0-9]+==ERROR|SUMMARY|ERROR: libFuzzer|.*runtime error:)' "$log")"
  glib="$(grep -c -E '(CRITICAL|WARNING) \*\*' "$log")"
  if [ "$rc" -eq 0 ] && [ -z "$fault" ]; then
    outcome="clean"
    [ "$glib" -eq 0 ] || outcome="clean, $glib GLib warnings in $log"
  else
    outcome="NOT clean (exit $rc): ${fault:-see the log}; log $log"
    status=1
  fi
  printf '%-22s %12s runs in %d min  %s\n' "$name" "${runs:-0}" "$minutes" "$outcome"
done
exit "$status"
