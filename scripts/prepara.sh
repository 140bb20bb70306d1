#!/bin/bash
# Installs what a fresh Debian 12 machine lacks, then configures and builds.
# Usage: scripts/prepara.sh [build directory] [programma]
#   (default: build). With "programma" only what the program needs is built
#   (the executable and the icons the installation renders), not the tests
#   and benchmarks, and the sanitizer tool chain is not installed.
set -euo pipefail
cd "$(dirname "$0")/.."
PACCHETTI=(cmake g++ ninja-build ccache qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins
  qt6-translations-l10n qt6-l10n-tools libgl-dev libvulkan-dev libxkbcommon-dev fonts-liberation fonts-dejavu-core
  poppler-utils)
PACCHETTI+=(desktop-file-utils libzip-dev)
SOLO_PROGRAMMA=""; [ "${2:-}" = programma ] && SOLO_PROGRAMMA=1
# clang with its sanitizer and fuzzer runtimes and lld: the sanitizer build.
if [ -z "$SOLO_PROGRAMMA" ]; then PACCHETTI+=(clang-14 libclang-rt-14-dev lld-14); fi
MANCANTI=()
for p in "${PACCHETTI[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || MANCANTI+=("$p")
done
if [ ${#MANCANTI[@]} -gt 0 ]; then
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${MANCANTI[@]}"
fi
BUILD="${1:-build}"
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
if [ -n "$SOLO_PROGRAMMA" ]; then
  cmake --build "$BUILD" -j"$(nproc)" --target morvanti morvanti_icone
else
  cmake --build "$BUILD" -j"$(nproc)"
fi
