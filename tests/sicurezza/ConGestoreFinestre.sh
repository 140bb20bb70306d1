#!/bin/bash
# Runs a test program on a private X server with a real window manager
# (Xvfb and openbox, 1366x768), as a desktop runs the program: windows are
# decorated, raised and focused by the manager, not by the program.
# Exits 77 (skipped) when Xvfb, openbox or xdotool is missing.
# Usage: ConGestoreFinestre.sh PROGRAM [ARGUMENTS...]
set -u
for p in Xvfb openbox xdotool; do
  if ! command -v "$p" >/dev/null 2>&1; then
    echo "$p non installato: prova saltata"
    exit 77
  fi
done
cartella=$(mktemp -d)
xvfb=""; wm=""
fine() {
  [ -n "$wm" ] && kill "$wm" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$cartella"
}
trap fine EXIT
# The server picks a free display and writes its number.
Xvfb -displayfd 5 -screen 0 1366x768x24 -nolisten tcp 5>"$cartella/schermo" 2>"$cartella/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do
  [ -s "$cartella/schermo" ] && break
  sleep 0.1
done
[ -s "$cartella/schermo" ] || { echo "Xvfb non parte"; cat "$cartella/xvfb.log"; exit 1; }
export DISPLAY=":$(head -n1 "$cartella/schermo")"
HOME="$cartella" openbox --sm-disable >"$cartella/openbox.log" 2>&1 &
wm=$!
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
  sleep 0.1
done
export QT_QPA_PLATFORM=xcb
# libxkbcommon-x11 hands strndup a counted, unterminated atom name; the
# address sanitizer's strndup wrapper reads past it. Only the X platform
# reaches that code, so only this runner turns the wrapper off.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}intercept_strndup=0"
"$@"
