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
source tools/sanitized_build.sh
pellora_configure_sanitized "$build"
cmake --build "$build" -j "$jobs"

export NO_AT_BRIDGE=1
export GDK_BACKEND=x11
# WebKit draws the embedded pages without GPU compositing under Xvfb.
export WEBKIT_DISABLE_COMPOSITING_MODE=1

status=0
( cd "$build" && ctest --output-on-failure -j "$jobs" -LE gui ) || status=1
( cd "$build" && xvfb-run -a -s "-screen 0 1600x1200x24" ctest --output-on-failure -L gui ) || status=1

if [ "$status" -eq 0 ]; then echo "all tests passed"; else echo "some tests failed"; fi
exit "$status"
