#!/usr/bin/env bash
# Measures how long each edition takes from the start of its process to the first presented frame of
# the title screen, and its resident memory at that moment, in a real window (under Xvfb when there
# is no display). Each edition starts RUNS times (default 10) with a fresh data directory, the store
# edition with its expansion file there; the median time and memory are reported.
# usage: scripts/measure-startup.sh [BUILD_DIR] [RUNS]     (default build/release, built when missing)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
runs=${2:-10}
if [ ! -x "$build/bin/zimzam" ] || [ ! -x "$build/bin/zimzam-store" ]; then
  cmake --preset release >/dev/null
  cmake --build --preset release -j 4 --target zimzam zimzam-store
fi

. scripts/xvfb.sh
start_xvfb || { echo "no display, and Xvfb did not start"; exit 1; }

work=$(mktemp -d)
trap 'stop_xvfb; rm -rf "$work"' EXIT
expansion=$(ls "$build"/expansion/main.*.obb)

median() { sort -n | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

for edition in zimzam zimzam-store; do
  : >"$work/ms" ; : >"$work/kb"
  for i in $(seq "$runs"); do
    data="$work/data-$edition-$i"
    mkdir -p "$data"
    [ "$edition" = zimzam-store ] && cp "$expansion" "$data/"
    report="$work/report"
    rm -f "$report"
    start=$(date +%s%N)
    ZZ_FIRST_FRAME_REPORT="$report" "$build/bin/$edition" --window --frames 3 --data-dir "$data" >/dev/null 2>&1
    [ -s "$report" ] || { echo "$edition did not report its first frame"; exit 1; }
    presented=$(sed -n 's/.*presented_ns=\([0-9]*\).*/\1/p' "$report")
    rss=$(sed -n 's/.*rss_kb=\([0-9-]*\).*/\1/p' "$report")
    echo $(( (presented - start) / 1000000 )) >>"$work/ms"
    echo "$rss" >>"$work/kb"
  done
  ms=$(median <"$work/ms")
  kb=$(median <"$work/kb")
  printf '%-13s first title frame after %s ms, resident memory %s MB (median of %s runs; all: %s ms)\n' \
    "$edition" "$ms" "$(awk -v k="$kb" 'BEGIN { printf "%.1f", k / 1024 }')" "$runs" "$(tr '\n' ' ' <"$work/ms")"
done
