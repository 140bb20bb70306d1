#!/bin/bash
# Long mode of the storage torture: 1,000 kills for each kind of write (a
# whole-file rewrite, an append, a save over existing records) and four
# processes appending 5,000 records each to one archive at once, on the
# disk of the given folder (default: the system's temporary folder).
# Usage: bench/tortura.sh [build folder] [folder]
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD="${1:-build}"
CARTELLA="${2:-$(mktemp -d)}"
cmake --build "$BUILD" --target tortura
"$BUILD/tests/storage/tortura" crash 1000 "$CARTELLA"
"$BUILD/tests/storage/tortura" concorrenza 4 5000 "$CARTELLA"
