#!/usr/bin/env bash
# Runs the app for a few frames and checks that it wrote a non-trivial PNG.
# With nodisplay, checks instead that a window asked for with no display to show it on is an error.
# usage: smoke-test.sh APP OUT.png headless|window|nodisplay
set -u
app=$1 out=$2 mode=$3
dir=$(dirname "$out")
mkdir -p "$dir"
rm -f "$out"
data="$dir/data-$mode"
rm -rf "$data"
if [ "$mode" = nodisplay ]; then
  message=$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 60 "$app" --window --frames 5 \
    --data-dir "$data" 2>&1 >/dev/null)
  rc=$?
  if [ "$rc" -eq 0 ] || [ "$rc" -eq 124 ]; then
    echo "the app ran with no display (exit $rc)"
    exit 1
  fi
  case "$message" in
    *"no display"*--headless*) echo "ok: $message"; exit 0 ;;
    *) echo "no clear message (exit $rc): $message"; exit 1 ;;
  esac
fi
if [ "$mode" = window ]; then
  if [ -z "${DISPLAY:-}" ]; then
    echo "no display: skipped"
    exit 77
  fi
  args=(--window --frames 45 --screenshot "$out" --data-dir "$data")
else
  args=(--headless --frames 30 --screenshot "$out" --data-dir "$data")
fi
if ! timeout 90 "$app" "${args[@]}"; then
  echo "the app failed"
  exit 1
fi
[ -f "$out" ] || { echo "no screenshot written"; exit 1; }
size=$(stat -c %s "$out")
if [ "$size" -lt 5000 ]; then
  echo "the screenshot is suspiciously small ($size bytes)"
  exit 1
fi
echo "ok: $out ($size bytes)"
