#!/usr/bin/env bash
# What the app costs a machine without a graphics card: builds the release build, starts it full screen
# under Xvfb at 1920x1080 with software GL only, waits for the title's window, then reports the whole
# process's CPU (every thread, from /proc) over 10 s and its resident memory. Once on the animated
# title, once on a still screen (ZIMZAM_STILL=1: timeline clips hold their frame).
# usage: scripts/measure-idle-cpu.sh [--no-build] [--seconds N] [--size WxH]
# Extra environment reaches the app, e.g. ZIMZAM_PRESENT=texture to measure the texture path.
set -euo pipefail
cd "$(dirname "$0")/.."

build=1
seconds=10
size=1920x1080
while [ $# -gt 0 ]; do
  case "$1" in
    --no-build) build=0 ;;
    --seconds) seconds=$2; shift ;;
    --size) size=$2; shift ;;
    *) echo "usage: $0 [--no-build] [--seconds N] [--size WxH]" >&2; exit 2 ;;
  esac
  shift
done

if [ "$build" = 1 ]; then
  scripts/setup.sh
  cmake --preset release >/dev/null
  cmake --build --preset release -j "$(nproc)" >/dev/null
fi
app=$PWD/build/release/bin/zimzam
[ -x "$app" ] || { echo "no release build at $app" >&2; exit 1; }

work=$(mktemp -d)
xvfb_pid=""
app_pid=""
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# No GPU: Xvfb has none, and Mesa is told to stay in software.
Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
[ -s "$work/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"
export LIBGL_ALWAYS_SOFTWARE=1
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

ticks=$(getconf CLK_TCK)

# utime + stime of the whole thread group, in clock ticks.
cpu_ticks() {
  # The command name (field 2) may hold spaces; count fields after its closing parenthesis.
  local rest
  rest=$(sed 's/^.*) //' "/proc/$1/stat")
  set -- $rest
  echo $(( ${12} + ${13} ))
}

rss_kib() {
  awk '/^VmRSS:/ { print $2 }' "/proc/$1/status"
}

measure() {
  local label=$1; shift
  rm -rf "$work/data"
  env "$@" "$app" --size "$size" --data-dir "$work/data" >"$work/app.log" 2>&1 &
  app_pid=$!
  # The title is up once the app's window is mapped; then let the first frames settle.
  local up=0
  for _ in $(seq 200); do
    if ! kill -0 "$app_pid" 2>/dev/null; then
      echo "the app stopped:" >&2
      cat "$work/app.log" >&2
      exit 1
    fi
    if xwininfo -root -tree 2>/dev/null | grep -q '"Zimzam"'; then
      up=1
      break
    fi
    sleep 0.1
  done
  [ "$up" = 1 ] || { echo "no window after 20 s" >&2; exit 1; }
  sleep 2
  local t0 t1 w0 w1
  t0=$(cpu_ticks "$app_pid")
  w0=$(date +%s%N)
  sleep "$seconds"
  t1=$(cpu_ticks "$app_pid")
  w1=$(date +%s%N)
  local rss threads
  rss=$(rss_kib "$app_pid")
  threads=$(ls "/proc/$app_pid/task" | wc -l)
  kill "$app_pid" 2>/dev/null || true
  wait "$app_pid" 2>/dev/null || true
  app_pid=""
  awk -v label="$label" -v dt=$((t1 - t0)) -v hz="$ticks" -v ns=$((w1 - w0)) -v rss="$rss" -v th="$threads" \
    'BEGIN { printf "%-16s CPU %5.1f%% of one core over %.1f s (%d threads), resident %.0f MB\n",
             label, 100 * dt / hz / (ns / 1e9), ns / 1e9, th, rss / 1024 }'
}

echo "release build under Xvfb at $size, software GL${ZIMZAM_PRESENT:+, ZIMZAM_PRESENT=$ZIMZAM_PRESENT}"
measure "animated title" ZIMZAM_STILL=
measure "still screen" ZIMZAM_STILL=1
