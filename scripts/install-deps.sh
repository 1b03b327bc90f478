#!/usr/bin/env bash
# Installs every Debian package that building, running and testing need.
# Idempotent: only what is missing is installed.
set -euo pipefail

PACKAGES=(
  build-essential cmake pkg-config ninja-build
  googletest libgtest-dev libgmock-dev
  qt6-base-dev qt6-base-dev-tools libgl-dev qt6-webengine-dev
  libgstreamer1.0-dev libgstreamer-plugins-base1.0-dev
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-plugins-bad
  gstreamer1.0-plugins-ugly gstreamer1.0-libav gstreamer1.0-tools gstreamer1.0-x
  gstreamer1.0-alsa gstreamer1.0-pulseaudio gstreamer1.0-plugins-base-apps
  libavcodec-dev libavutil-dev
  libpulse-dev pulseaudio
  libpugixml-dev libicu-dev libbenchmark-dev libxcb1-dev
  binutils-mingw-w64-x86-64
  clang libclang-rt-14-dev
  xvfb xauth trayer x11-utils imagemagick xdotool dbus-daemon
  fonts-dejavu-core
)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
