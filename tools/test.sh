#!/usr/bin/env bash
# Installs what is missing, builds everything with AddressSanitizer and
# UndefinedBehaviorSanitizer (clang, with the fuzz targets), and runs every
# test: headless ones directly, display ones under a virtual X server.
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$top"

bash tools/setup.sh

build="${PELLORA_TEST_BUILD:-build-asan}"
jobs="$(nproc)"
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja \
  -DCMAKE_BUILD_TYPE=Debug -DPELLORA_SANITIZE=ON -DPELLORA_FUZZ=ON \
  -DCMAKE_CXX_FLAGS="-O1 -g" >/dev/null
cmake --build "$build" -j "$jobs"

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:strict_string_checks=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$top/tools/lsan.supp:print_suppressions=0"
export NO_AT_BRIDGE=1
export GDK_BACKEND=x11
# WebKit draws the embedded pages without GPU compositing under Xvfb.
export WEBKIT_DISABLE_COMPOSITING_MODE=1

status=0
( cd "$build" && ctest --output-on-failure -j "$jobs" -LE gui ) || status=1
( cd "$build" && xvfb-run -a -s "-screen 0 1600x1200x24" ctest --output-on-failure -L gui ) || status=1

if [ "$status" -eq 0 ]; then echo "all tests passed"; else echo "some tests failed"; fi
exit "$status"
