#!/bin/bash
# Sets everything up, builds and starts the program.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/prepara.sh build
exec ./build/morvanti
