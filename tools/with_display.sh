#!/usr/bin/env bash
# Runs one display test on a virtual X server of its own, so display tests
# run side by side without sharing focus, pointer or clipboard. The server
# ends however the test ends. No window manager runs: the tests that need
# one for key focus start it themselves (tests/support/WindowManagerSession.h),
# and the others place their windows where no manager moves them.
#   with_display.sh PROGRAM [ARGUMENTS...]
# Listing a test program's cases needs no display: that runs PROGRAM as is.
set -uo pipefail

for argument in "$@"; do
  if [ "$argument" = "--gtest_list_tests" ]; then exec "$@"; fi
done

work="$(mktemp -d "${TMPDIR:-/tmp}/pellora-display.XXXXXX")"
server=""
test_pid=""

finish() {
  local pid
  for pid in "$test_pid" "$server"; do
    [ -n "$pid" ] || continue
    kill -TERM "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap finish EXIT
trap 'exit 143' TERM
trap 'exit 130' INT
trap 'exit 129' HUP

# waits up to 20 seconds for FILE to hold a line, while PID runs
wait_for_line() {
  local file=$1 pid=$2
  for _ in $(seq 1 400); do
    if [ -s "$file" ] && [ "$(tail -c 1 "$file" | od -An -c | tr -d ' ')" = '\n' ]; then return 0; fi
    kill -0 "$pid" 2>/dev/null || return 1
    sleep 0.05
  done
  return 1
}

# The server writes its display number once it takes clients.
Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp 3>"$work/display" </dev/null >"$work/server.log" 2>&1 &
server=$!
if ! wait_for_line "$work/display" "$server"; then
  echo "with_display.sh: the virtual X server did not start:" >&2
  cat "$work/server.log" >&2
  exit 1
fi
export DISPLAY=":$(tr -d '[:space:]' <"$work/display")"
unset XAUTHORITY

"$@" &
test_pid=$!
wait "$test_pid"
status=$?
test_pid=""
exit "$status"
