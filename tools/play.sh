#!/usr/bin/env bash
# Builds the game and starts it; arguments go to dicehop (try --help). Only what building and
# running need is installed, and the build leaves the tests out (tools/test.sh adds them).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh play
cmake --preset play
cmake --build --preset play -j"$(nproc)" --target dicehop
exec build/release/app/dicehop "$@"
