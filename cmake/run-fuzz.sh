#!/bin/sh
# run-fuzz.sh TARGET SEEDS [LIBFUZZER OPTIONS...]
# Runs one fuzz target on its seed corpus. New inputs go to a scratch corpus (CORVANE_FUZZ_CORPUS,
# else a temporary folder), never into the seeds; a crashing input is kept in CORVANE_FUZZ_ARTIFACTS
# (else the current folder).
target=$1 seeds=$2
shift 2
# The targets write their input files many thousand times a second: in memory when possible.
[ -d /dev/shm ] && [ -w /dev/shm ] && export TMPDIR=/dev/shm
tmp=$(mktemp -d "${TMPDIR:-/tmp}/corvane-fuzz.XXXXXX") || exit 1
trap 'rm -rf "$tmp"' EXIT INT TERM
corpus=${CORVANE_FUZZ_CORPUS:-$tmp/corpus}
artifacts=${CORVANE_FUZZ_ARTIFACTS:-$PWD}
mkdir -p "$corpus" "$artifacts" "$tmp/home"
here=$(cd "$(dirname "$0")" && pwd)
# As in the sanitizer build's tests: the first finding ends the run, leaks included. Stacks are
# unwound the fast way here (ten times the speed); a target whose leaks need the full stack to
# be told from a known third-party one asks for it in its __asan_default_options.
export ASAN_OPTIONS=${ASAN_OPTIONS:-halt_on_error=1:detect_leaks=1:detect_odr_violation=0}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$here/lsan.supp:print_suppressions=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}
TMPDIR="$tmp" HOME="$tmp/home" ZEL_ROOT="$tmp" XDG_RUNTIME_DIR="$tmp" QT_QPA_PLATFORM=offscreen \
    "$target" -artifact_prefix="$artifacts/$(basename "$target")-" -print_final_stats=1 -timeout=30 "$@" "$corpus" "$seeds"
