#!/usr/bin/env bash
# What video playback costs a machine without a graphics card: builds the benchmarks, makes a number
# video at 1280x720 and 30 frames a second with the video generator, and plays it in the video scene's
# frame in a 1920x1080 window under Xvfb (software GL only, no sound card: the sound goes to SDL's
# dummy device, which consumes it in real time). Prints the benchmark's figures: cpu_pct (% of one
# core, whole process), av_drift_ms, first_frame_ms, rss_growth_mb.
# usage: scripts/measure-video.sh [--no-build] [--video NAME] [--preset NAME]   (default preset: bench)
set -euo pipefail
cd "$(dirname "$0")/.."

build=1
name=number_20_0_16x9
preset=bench
while [ $# -gt 0 ]; do
  case "$1" in
    --no-build) build=0 ;;
    --video) name=$2; shift ;;
    --preset) preset=$2; shift ;;
    *) echo "usage: $0 [--no-build] [--video NAME] [--preset NAME]" >&2; exit 2 ;;
  esac
  shift
done

if [ "$build" = 1 ]; then
  scripts/setup.sh
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j 4 --target bench_video_playback videogen assets >/dev/null
fi
bin=$PWD/build/$preset/bin
work=$(mktemp -d)
xvfb_pid=""
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
"$bin/videogen" --description assets/videos/videos.json --video "$name" --sounds "build/$preset/assets/sounds/vox" \
  --out "$work/$name.mp4" --fps 30
ffprobe -v error -select_streams v:0 -show_entries stream=width,height,r_frame_rate -of csv=p=0 "$work/$name.mp4"

# No GPU: Xvfb has none, and Mesa is told to stay in software.
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
[ -s "$work/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"
export LIBGL_ALWAYS_SOFTWARE=1
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
ZZ_BENCH_VIDEO="$work/$name.mp4" "$bin/bench_video_playback"
