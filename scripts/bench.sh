#!/usr/bin/env bash
# Installs what is missing, builds, and runs every benchmark under bench/.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/build.sh
for bench in build/bench/*_bench; do
  "$bench" "$@"
done
