#!/usr/bin/env bash
# The demo: zelhost as the word processor with a sample document. Without a display it runs
# the scripted tour offscreen, once in English and once in Chinese, prints the folders of
# their screenshots and the texts cut in them (each language's text-fit.txt).
# Usage: host/app/demo.sh BUILD_DIR [zelhost options]
# DEMO_ROOT names the folder it works in (default BUILD_DIR/demo-root; emptied first).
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

ROOT=${DEMO_ROOT:-$BUILD/demo-root}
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
# Up to 30 s: a sanitizer build starts slowly under load.
for _ in $(seq 300); do
    SERVICES_URL=$(head -n 1 "$SERVICES_OUT" 2>/dev/null || true)
    [[ -n $SERVICES_URL ]] && break
    kill -0 $SERVICES_PID 2>/dev/null || { echo "demo: zelservices did not start:" >&2; cat "$ROOT/services.err" >&2; exit 1; }
    sleep 0.1
done
[[ -n $SERVICES_URL ]] || { echo "demo: zelservices gave no address" >&2; exit 1; }
echo "Stand-in web services at $SERVICES_URL"

# The sample document, made by zelhost itself so it is always in the host's current format.
make_sample() {
    printf 'new sample.zdoc\nquit\n' > make-sample.zs
    QT_QPA_PLATFORM=offscreen "$ZELHOST" --app zel --root "$PWD" --script make-sample.zs
}

if [[ -n ${DISPLAY:-} || -n ${WAYLAND_DISPLAY:-} ]]; then
    make_sample
    "$ZELHOST" --app zel --root "$ROOT" --services "$SERVICES_URL" "$@" sample.zdoc
    exit $?
fi

echo "No display: running the scripted tour offscreen, in English and in Chinese."
shots=()
for lang in en_US zh_CN; do
    # Each language in a root of its own, with its own sample document.
    mkdir -p "$ROOT/$lang"
    cd "$ROOT/$lang"
    make_sample
    QT_QPA_PLATFORM=offscreen "$ZELHOST" --app zel --root "$ROOT/$lang" --lang "$lang" --services "$SERVICES_URL" \
        --script "$HERE/demo/tour.zs" --text-fit-report "$ROOT/$lang/text-fit.txt" "$@" sample.zdoc
    shots+=("$ROOT/$lang/screenshots")
done
echo "Screenshots of the tour in English: ${shots[0]}"
echo "Screenshots of the tour in Chinese: ${shots[1]}"
for lang in en_US zh_CN; do
    if grep -q '^cut ' "$ROOT/$lang/text-fit.txt"; then
        echo "Texts cut in the $lang pictures:"
        grep '^cut ' "$ROOT/$lang/text-fit.txt"
    else
        echo "No text cut in the $lang pictures."
    fi
done
