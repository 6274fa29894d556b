#!/usr/bin/env bash
# Checks scripts/xvfb.sh with stand-ins for Xvfb, so no X server is needed: a start that fails leaves
# nothing behind, even for a caller that exits at once, and an Xvfb that ended before its caller
# neither fails the caller's exit under set -e nor keeps its directory.
set -euo pipefail
source_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin" "$work/tmp"
fake() { printf '#!/bin/sh\n%s\n' "$1" >"$work/bin/Xvfb"; chmod +x "$work/bin/Xvfb"; }
caller() { env -u DISPLAY PATH="$work/bin:$PATH" TMPDIR="$work/tmp" bash -c "set -euo pipefail; . '$source_dir/scripts/xvfb.sh'; $1"; }
left() { [ -z "$(ls -A "$work/tmp")" ] || { echo "$1: left behind: $(ls -A "$work/tmp")"; exit 1; }; }

fake 'exit 1'
if caller 'start_xvfb || exit 1'; then echo "a failing Xvfb started"; exit 1; fi
left "a failed start"

# Writes its display number and ends at once.
fake 'echo 42 >&3; exit 0'
caller 'trap stop_xvfb EXIT; start_xvfb; [ "$DISPLAY" = :42 ]; wait "$xvfb_pid"' ||
  { echo "an Xvfb that had ended failed its caller's exit"; exit 1; }
left "an ended Xvfb"
# The caller's own failure still shows.
if caller 'trap stop_xvfb EXIT; start_xvfb; wait "$xvfb_pid"; false'; then echo "a failing caller passed"; exit 1; fi
left "a failing caller"
echo ok
