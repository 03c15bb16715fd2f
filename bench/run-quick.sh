#!/usr/bin/env bash
# One quick run of a benchmark (BENCHMARK [ARGS]): it must end by itself with exit status 0 and
# print at least one ratio line, none of them "nan" or "inf". Its output is shown as it comes.
set -uo pipefail
name=$(basename "$1")
out=$(mktemp "${TMPDIR:-/tmp}/$name.XXXXXX") || exit 1
trap 'rm -f "$out"' EXIT
"$@" 2>&1 | tee "$out"
status=${PIPESTATUS[0]}
if ((status != 0)); then
    echo "$name: exit status $status" >&2
    exit 1
fi
if ! grep -qi ratio "$out"; then
    echo "$name: no ratio line printed" >&2
    exit 1
fi
if grep -i ratio "$out" | grep -Eqiw 'nan|inf'; then
    echo "$name: a ratio is not a number" >&2
    exit 1
fi
