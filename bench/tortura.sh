#!/bin/bash
# Long mode of the storage torture: 1,000 kills for each kind of write (a
# whole-file rewrite, an append, a save over existing records), then four
# processes appending and two saving over records, 20,000 writes in all, on
# one archive at once while a seventh reads it whole in a loop, on the disk
# of the given folder (default: the system's temporary folder; give a folder
# on a network share to try the share's locks).
# Usage: bench/tortura.sh [build folder] [folder]
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD="${1:-build}"
CARTELLA="${2:-$(mktemp -d)}"
cmake --build "$BUILD" --target tortura
"$BUILD/tests/storage/tortura" crash 1000 "$CARTELLA"
"$BUILD/tests/storage/tortura" concorrenza 4 2 20000 "$CARTELLA"
