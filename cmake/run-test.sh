#!/bin/sh
# Runs one test binary with a fresh root folder and home of its own, removed afterwards.
root=$(mktemp -d "${TMPDIR:-/tmp}/corvane-test.XXXXXX") || exit 1
trap 'rm -rf "$root"' EXIT INT TERM
mkdir -p "$root/home"
HOME="$root/home" ZEL_ROOT="$root" XDG_RUNTIME_DIR="$root" "$@"
