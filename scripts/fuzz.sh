#!/bin/bash
# Runs every fuzz target of a sanitizer build, one after the other, either
# for a number of inputs each or for a number of seconds each. Inputs found
# to be new are kept in a scratch corpus, never in the repository; a crash,
# leak or sanitizer report stops the run with a failure and leaves the input
# that caused it in the build folder.
# Usage: scripts/fuzz.sh [build folder] [runs N | time SECONDS]
#        scripts/fuzz.sh build-sanitizer time 600
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD="${1:-build-sanitizer}"
MODO="${2:-runs}"
QUANTO="${3:-20000}"
case "$MODO" in
  runs) LIMITE="-runs=$QUANTO" ;;
  time) LIMITE="-max_total_time=$QUANTO" ;;
  *) echo "mode must be runs or time" >&2; exit 2 ;;
esac
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
CORPUS="$BUILD/fuzz-corpus"
for seme in fuzz/seme/*/; do
  t="$(basename "$seme")"
  mkdir -p "$CORPUS/$t" "$BUILD/fuzz-crash/$t"
  echo "== $t ($MODO $QUANTO)"
  stato=0
  "$BUILD/fuzz/$t" "$LIMITE" -max_len=4096 -print_final_stats=1 \
    -artifact_prefix="$BUILD/fuzz-crash/$t/" "$CORPUS/$t" "$seme" >"$BUILD/fuzz-crash/$t.log" 2>&1 || stato=$?
  grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb|Done )" "$BUILD/fuzz-crash/$t.log" || true
  if [ "$stato" -ne 0 ]; then
    tail -n 60 "$BUILD/fuzz-crash/$t.log" >&2
    echo "fuzz target $t failed" >&2
    exit 1
  fi
done
