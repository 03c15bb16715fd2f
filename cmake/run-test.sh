#!/bin/sh
# Runs one test binary with a fresh root folder, home and temporary folder of its own, removed
# afterwards (tests running side by side never see each other's temporary files).
root=$(mktemp -d "${TMPDIR:-/tmp}/corvane-test.XXXXXX") || exit 1
trap 'rm -rf "$root"' EXIT INT TERM
mkdir -p "$root/home" "$root/tmp"
HOME="$root/home" TMPDIR="$root/tmp" ZEL_ROOT="$root" XDG_RUNTIME_DIR="$root" "$@"
