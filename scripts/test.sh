#!/usr/bin/env bash
# Installs, builds and runs the whole test suite headless. Qt draws offscreen;
# an Xvfb display is there for the screen-capture tests.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/build.sh
export QT_QPA_PLATFORM=offscreen
xvfb-run -a -s "-screen 0 1280x1024x24" \
  ctest --test-dir build --output-on-failure --timeout 300 -j "$(nproc)"
./scripts/fuzz.sh
