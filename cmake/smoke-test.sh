#!/usr/bin/env bash
# Runs the app for a few frames and checks that it wrote a non-trivial PNG.
# usage: smoke-test.sh APP OUT.png headless|window
set -u
app=$1 out=$2 mode=$3
dir=$(dirname "$out")
mkdir -p "$dir"
rm -f "$out"
data="$dir/data-$mode"
rm -rf "$data"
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
