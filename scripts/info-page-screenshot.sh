#!/usr/bin/env bash
# Takes docs/info-panel.png: the main window with the info panel open on an
# account page served by a local HTTP server.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/build.sh
mkdir -p docs
QT_QPA_PLATFORM=offscreen ./build/tools/info-page-screenshot/info_page_screenshot docs/info-panel.png
