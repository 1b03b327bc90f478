#!/usr/bin/env bash
# Takes docs/broadcast-file-preview.png: the main window broadcasting a video
# file with the preview on, the encoder pushing to the test push server on
# port 81 of 127.0.0.1 (so run it as root, like the tests).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/build.sh

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
# Colour bars and a tone, ten seconds long.
gst-launch-1.0 -q matroskamux name=mux ! filesink location="$scratch/bars.mkv" \
  videotestsrc num-buffers=250 pattern=smpte ! video/x-raw,width=640,height=480,framerate=25/1 ! jpegenc ! queue ! mux. \
  audiotestsrc num-buffers=100 samplesperbuffer=4800 ! audio/x-raw,rate=48000,channels=2 ! queue ! mux.
mkdir -p docs
QT_QPA_PLATFORM=offscreen ./build/tools/broadcast-screenshot/broadcast_screenshot \
  "$scratch/bars.mkv" docs/broadcast-file-preview.png
