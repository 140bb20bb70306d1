#!/bin/bash
# Sets everything up, builds, installs into the program folder and starts
# the installed program.
# Usage: scripts/avvia.sh [FOLDER]   (default: $MORVANTI_DIR, or ~/Morvanti)
set -euo pipefail
cd "$(dirname "$0")/.."
CARTELLA="${1:-${MORVANTI_DIR:-$HOME/Morvanti}}"
bash scripts/installa.sh "$CARTELLA"
cd -- "$CARTELLA"
exec ./morvanti
