#!/usr/bin/env bash
# Sets up, builds (release) and starts the app; with --store first, the store edition. Extra
# arguments go to the app (e.g. --window).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)"
app=zimzam
if [ "${1:-}" = --store ]; then
  app=zimzam-store
  shift
fi
exec build/release/bin/$app "$@"
