#!/usr/bin/env bash
# Installs what is missing, builds the designer, starts the stand-in service
# on this machine (with the demo account demo / demo) and starts the designer
# against it. The service stops when the designer ends.
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$top"

bash tools/setup.sh
build="${PELLORA_RUN_BUILD:-build-release}"
case "$build" in /*) ;; *) build="$top/$build" ;; esac
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPELLORA_TESTS=OFF -DPELLORA_BENCH=OFF >/dev/null
cmake --build "$build" -j "$(nproc)"

state="$build/devservice-state"
mkdir -p "$state"
# The development ports of the service.
python3 tools/devservice/devservice.py --port 9191 --web-port 8080 --db "$state/state.sqlite3" --seed-demo \
  >"$state/stdout" 2>"$state/stderr" &
service=$!
trap 'kill "$service" 2>/dev/null || true; wait "$service" 2>/dev/null || true' EXIT
for _ in $(seq 50); do
  [ -s "$state/stdout" ] && break
  sleep 0.1
done
head -n 1 "$state/stdout"

"$build/bin/Pellora" "#SKOGV#"
