#!/usr/bin/env bash
# Resident memory through a session: a release build of the app plays a scripted session from the
# title (the hub, a number in free play, ten directed-play rounds, the parents' area and back) on the
# headless runtime at 1920 by 1080, and prints the resident memory on each screen.
# Targets: no screen above 150 MB, and the tenth round within 10 MB of the first.
# usage: scripts/measure-memory.sh [ROUNDS]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build/memory -G Ninja -DCMAKE_BUILD_TYPE=Release -DZZ_BUILD_BENCH=OFF >/dev/null
cmake --build build/memory --target memory_session -j "$(nproc)" >/dev/null
ZZ_MEMORY_ROUNDS=${1:-10} build/memory/bin/memory_session --gtest_brief=1 | awk -F'\t' '
  NF == 2 { printf "%-28s %7.1f MB\n", $1, $2; if ($2 > peak) peak = $2 }
  END { printf "%-28s %7.1f MB\n", "peak", peak }'
