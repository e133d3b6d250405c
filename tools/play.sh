#!/usr/bin/env bash
# Builds the game and starts it; arguments go to dicehop (try --help).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
cmake --preset release
cmake --build --preset release -j"$(nproc)" --target dicehop
exec build/release/app/dicehop "$@"
