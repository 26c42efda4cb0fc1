#!/usr/bin/env bash
# Installs what is missing, builds everything with AddressSanitizer and
# UndefinedBehaviorSanitizer (clang, with the fuzz targets), and runs every
# test, display ones each on a virtual X server of its own.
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

# One run over every test, display ones too: each display test starts its
# own virtual X server (tools/with_display.sh), so they share the cores with
# the rest, and the stand-in service is started once for all that need it.
status=0
( cd "$build" && ctest --output-on-failure -j "$jobs" ) || status=1

if [ "$status" -eq 0 ]; then echo "all tests passed"; else echo "some tests failed"; fi
exit "$status"
