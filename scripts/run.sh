#!/usr/bin/env bash
# Sets up, builds (release) and starts the app. Extra arguments go to the app (e.g. --window).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)"
exec build/release/bin/zimzam "$@"
