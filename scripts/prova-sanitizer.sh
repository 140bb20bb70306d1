#!/bin/bash
# Builds the whole program, its tests and the fuzz targets with clang,
# AddressSanitizer and UndefinedBehaviorSanitizer in a second build folder,
# runs the whole test suite there (any sanitizer report fails the test), then
# runs each fuzz target for a bounded number of inputs.
# Usage: scripts/prova-sanitizer.sh [build folder] [inputs per fuzz target]
#        (defaults: build-sanitizer, 20000)
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD="${1:-build-sanitizer}"
ESECUZIONI="${2:-20000}"
SAN="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
# The coverage hooks of libFuzzer go into every object, so the fuzz targets
# and the tests share one build.
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Sanitizer \
  -DCMAKE_CXX_COMPILER=clang++-14 \
  -DCMAKE_CXX_FLAGS_SANITIZER="-O1 -gline-tables-only $SAN -fsanitize=fuzzer-no-link" \
  -DCMAKE_EXE_LINKER_FLAGS="$SAN -fuse-ld=lld" \
  -DMORVANTI_FUZZ=ON
cmake --build "$BUILD" -j"$(nproc)"

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/fuzz/lsan.supp:print_suppressions=0"
QT_QPA_PLATFORM=offscreen ctest --test-dir "$BUILD" --output-on-failure -j"$(nproc)"

bash scripts/fuzz.sh "$BUILD" runs "$ESECUZIONI"
