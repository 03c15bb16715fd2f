#!/usr/bin/env bash
# The demo: zelhost as the word processor with a sample document. Without a display it runs
# the scripted tour offscreen and prints the folder of its screenshots.
# Usage: host/app/demo.sh BUILD_DIR [zelhost options]
set -euo pipefail

if [[ $# -lt 1 || ! -d $1 ]]; then
    echo "usage: $0 BUILD_DIR [zelhost options]" >&2
    exit 2
fi
BUILD=$(cd "$1" && pwd)
shift
HERE=$(cd "$(dirname "$0")" && pwd)
ZELHOST=$BUILD/bin/zelhost
if [[ ! -x $ZELHOST ]]; then
    echo "demo: $ZELHOST is not built; run ./run build first" >&2
    exit 1
fi

ROOT=$BUILD/demo-root
rm -rf -- "$ROOT"
mkdir -p "$ROOT"
cd "$ROOT"
if [[ -z ${XDG_RUNTIME_DIR:-} ]]; then
    export XDG_RUNTIME_DIR=$ROOT/runtime
    mkdir -p -m 700 "$XDG_RUNTIME_DIR"
fi

# The stand-in web services, on a free loopback port, for as long as the demo runs.
SERVICES_OUT=$ROOT/services.out
"$BUILD/bin/zelservices" --port 0 --deployment "$ROOT/deployment.ini" \
    --write-deployment "$ROOT/deployment.ini" --state "$ROOT/services-state.json" > "$SERVICES_OUT" 2> "$ROOT/services.err" &
SERVICES_PID=$!
trap 'kill -TERM $SERVICES_PID 2>/dev/null; wait $SERVICES_PID 2>/dev/null || true' EXIT
SERVICES_URL=
for _ in $(seq 100); do
    SERVICES_URL=$(head -n 1 "$SERVICES_OUT" 2>/dev/null || true)
    [[ -n $SERVICES_URL ]] && break
    kill -0 $SERVICES_PID 2>/dev/null || { echo "demo: zelservices did not start:" >&2; cat "$ROOT/services.err" >&2; exit 1; }
    sleep 0.1
done
[[ -n $SERVICES_URL ]] || { echo "demo: zelservices gave no address" >&2; exit 1; }
echo "Stand-in web services at $SERVICES_URL"

# The sample document, made by zelhost itself so it is always in the host's current format.
printf 'new sample.zdoc\nquit\n' > make-sample.zs
QT_QPA_PLATFORM=offscreen "$ZELHOST" --app zel --root "$ROOT" --script make-sample.zs

if [[ -n ${DISPLAY:-} || -n ${WAYLAND_DISPLAY:-} ]]; then
    "$ZELHOST" --app zel --root "$ROOT" --services "$SERVICES_URL" "$@" sample.zdoc
    exit $?
fi

echo "No display: running the scripted tour offscreen."
QT_QPA_PLATFORM=offscreen "$ZELHOST" --app zel --root "$ROOT" --services "$SERVICES_URL" \
    --script "$HERE/demo/tour.zs" "$@" sample.zdoc
echo "Screenshots of the tour: $ROOT/screenshots"
