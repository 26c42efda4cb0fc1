#!/usr/bin/env bash
# Starts or stops the stand-in service for the C++ tests that need it.
#   ctest_fixture.sh start <state-dir>   fresh state, demo account, free ports;
#                                        writes <state-dir>/api_port, web_port, pid
#   ctest_fixture.sh stop <state-dir>    ends the service started there and waits
set -euo pipefail

usage() { echo "usage: $0 start|stop <state-dir>" >&2; exit 2; }
[ $# -eq 2 ] || usage
action=$1
state=$2
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

start() {
    mkdir -p "$state"
    if [ -f "$state/pid" ]; then
        stop
    fi
    rm -rf "$state/state.sqlite3" "$state/state.sqlite3.files" "$state/api_port" "$state/web_port"
    : > "$state/requests.log"
    python3 "$here/devservice.py" --port 0 --web-port 0 --db "$state/state.sqlite3" \
        --seed-demo --log "$state/requests.log" \
        </dev/null >"$state/stdout" 2>"$state/stderr" &
    local pid=$!
    echo "$pid" > "$state/pid"
    local line=""
    for _ in $(seq 1 200); do
        line=$(head -n 1 "$state/stdout" 2>/dev/null || true)
        case "$line" in
            "devservice api="*" web="*) break ;;
        esac
        if ! kill -0 "$pid" 2>/dev/null; then
            break
        fi
        sleep 0.05
    done
    if [[ ! "$line" =~ ^devservice\ api=([0-9]+)\ web=([0-9]+)$ ]]; then
        echo "devservice did not start:" >&2
        cat "$state/stderr" >&2 || true
        kill "$pid" 2>/dev/null || true
        rm -f "$state/pid"
        exit 1
    fi
    echo "${BASH_REMATCH[1]}" > "$state/api_port"
    echo "${BASH_REMATCH[2]}" > "$state/web_port"
}

stop() {
    [ -f "$state/pid" ] || return 0
    local pid
    pid=$(cat "$state/pid")
    if kill -TERM "$pid" 2>/dev/null; then
        for _ in $(seq 1 200); do
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.05
        done
        if kill -0 "$pid" 2>/dev/null; then
            kill -KILL "$pid" 2>/dev/null || true
        fi
    fi
    rm -f "$state/pid"
}

case "$action" in
    start) start ;;
    stop) stop ;;
    *) usage ;;
esac
