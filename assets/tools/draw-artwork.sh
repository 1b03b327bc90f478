#!/usr/bin/env bash
# Redraws every picture of assets/ and the resource list assets/assets.qrc.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="${TMPDIR:-/tmp}/vistacast-draw-artwork"
cmake -S "$here" -B "$build" -G Ninja >/dev/null
cmake --build "$build" >/dev/null
QT_QPA_PLATFORM=offscreen "$build/draw-artwork" "$here/.."
