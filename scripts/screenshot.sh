#!/usr/bin/env bash
# Takes docs/first-start.png and docs/tray-menu.png: the program started for
# the first time (a fresh program folder and home) on a virtual X server with
# the tray host trayer in its top right corner, and then its tray menu, opened
# by a right click on the tray icon.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/build.sh

display=":${SCREENSHOT_DISPLAY:-97}"
background="$(mktemp --suffix=.png)"
install="$(mktemp -d)"
mkdir -p "$install/program" "$install/home"
cp build/app/vistacast build/app/vistacast.lcf "$install/program/"
pids=()
# Last started first: the program ends before its X server goes.
cleanup() {
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    kill "${pids[i]}" 2>/dev/null || true
    wait "${pids[i]}" 2>/dev/null || true
  done
  rm -rf "$background" "$install"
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
HOME="$install/home" "$install/program/vistacast" &
pids+=($!)
# A first start takes a while: wait for the window, then let it settle.
for _ in $(seq 120); do
  xwininfo -root -tree | grep -q '"Vistacast": ("vistacast" "vistacast")  722x488' && break
  sleep 0.5
done
sleep 3
mkdir -p docs
import -window root docs/first-start.png
echo "docs/first-start.png"

# A right click on the middle of the tray icon (the program's small window in
# the tray); the menu opens at the pointer.
tray_icon="$(xwininfo -root -tree | grep -m1 -E '"Vistacast": \("vistacast" "vistacast"\)  [0-9]{1,2}x')"
read -r x y w h < <(sed -E 's/.* ([0-9]+)x([0-9]+)\+-?[0-9]+\+-?[0-9]+ +\+(-?[0-9]+)\+(-?[0-9]+).*/\3 \4 \1 \2/' <<<"$tray_icon")
xdotool mousemove $((x + w / 2)) $((y + h / 2)) click 3
sleep 1
import -window root docs/tray-menu.png
echo "docs/tray-menu.png"

# The settings panel with the file list and with capture devices, in
# Portuguese and in English.
QT_QPA_PLATFORM=offscreen ./build/tools/language-screenshots/language_screenshots \
  build/app/vistacast.lcf "$(mktemp -d)/panel" | while read -r shot; do
  case "$shot" in
    *-files-1046.png) cp "$shot" docs/settings-files-pt.png && echo docs/settings-files-pt.png ;;
    *-files-1033.png) cp "$shot" docs/settings-files-en.png && echo docs/settings-files-en.png ;;
    *-devices-1046.png) cp "$shot" docs/settings-devices-pt.png && echo docs/settings-devices-pt.png ;;
    *-devices-1033.png) cp "$shot" docs/settings-devices-en.png && echo docs/settings-devices-en.png ;;
  esac
done

# The settings panel's device groups after a load: the sound server's capture
# device beside a stand-in TV card.
QT_QPA_PLATFORM=offscreen ./build/tools/devices-screenshot/devices_screenshot docs/devices-group.png
