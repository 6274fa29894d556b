#!/usr/bin/env bash
# Runs the app for a few frames and checks that it started the system (the title screen) and wrote a
# non-trivial PNG. An expansion file, when given, is put into the fresh data directory first.
# With nodisplay, checks instead that a window asked for with no display to show it on is an error.
# usage: smoke-test.sh APP OUT.png headless|window|nodisplay [EXPANSION_FILE]
set -u
# The app's own time limits only stop a hang, and stay below the test's.
app=$1 out=$2 mode=$3 expansion=${4:-}
dir=$(dirname "$out")
mkdir -p "$dir"
rm -f "$out"
data="$dir/data-$(basename "$out" .png)"
rm -rf "$data"
mkdir -p "$data"
if [ -n "$expansion" ]; then
  cp "$expansion" "$data/" || { echo "cannot copy $expansion"; exit 1; }
fi
if [ "$mode" = nodisplay ]; then
  message=$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 600 "$app" --window --frames 5 \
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
log="$dir/$(basename "$out" .png).log"
if ! timeout 600 "$app" "${args[@]}" >"$log" 2>&1; then
  cat "$log"
  echo "the app failed"
  exit 1
fi
# The launch event is sent once the root scene, the title, is active.
if ! grep -q "applaunch" "$log"; then
  cat "$log"
  echo "the app did not reach the title screen"
  exit 1
fi
[ -f "$out" ] || { echo "no screenshot written"; exit 1; }
size=$(stat -c %s "$out")
if [ "$size" -lt 5000 ]; then
  echo "the screenshot is suspiciously small ($size bytes)"
  exit 1
fi
echo "ok: $out ($size bytes)"
