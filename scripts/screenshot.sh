#!/usr/bin/env bash
# Takes docs/main-window.png: the program as ./scripts/run.sh starts it, on a
# virtual X server with the tray host trayer in its top right corner.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/build.sh

display=":${SCREENSHOT_DISPLAY:-97}"
background="$(mktemp --suffix=.png)"
pids=()
# Last started first: the program ends before its X server goes.
cleanup() {
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    kill "${pids[i]}" 2>/dev/null || true
    wait "${pids[i]}" 2>/dev/null || true
  done
  rm -f "$background"
}
trap cleanup EXIT

Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp &
pids+=($!)
export DISPLAY="$display" QT_QPA_PLATFORM=xcb
sleep 1
# A light desktop, so that the window's shape shows.
convert -size 1024x768 gradient:'#6f8fb0-#c9d6e3' "$background"
display -window root "$background" || true  # sets the picture, then reports 1
trayer --edge top --align right --widthtype pixel --width 200 --height 32 &
pids+=($!)
sleep 1
./scripts/run.sh &
pids+=($!)
sleep 3
mkdir -p docs
import -window root docs/main-window.png
echo "docs/main-window.png"

# The window with its settings panel open, in Portuguese and in English.
QT_QPA_PLATFORM=offscreen ./build/tools/language-screenshots/language_screenshots \
  build/app/vistacast.lcf "$(mktemp -d)/window" | while read -r shot; do
  case "$shot" in
    *-1046.png) cp "$shot" docs/main-window-pt.png && echo docs/main-window-pt.png ;;
    *-1033.png) cp "$shot" docs/main-window-en.png && echo docs/main-window-en.png ;;
  esac
done

# The settings panel's device groups after a load: the sound server's capture
# device beside a stand-in TV card.
QT_QPA_PLATFORM=offscreen ./build/tools/devices-screenshot/devices_screenshot docs/devices-group.png
