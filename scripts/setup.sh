#!/usr/bin/env bash
# Installs the Debian packages that building and running the program need; with --tests also
# those the test suite and the benchmarks need; plus any named on the command line. Installs
# nothing when all are there. Uses sudo when not run as root.
#   bash scripts/setup.sh [--tests] [PACKAGE...]
set -euo pipefail

# Building (the help file is compiled with chmcmd of fp-utils, the pictures joined by ffmpeg) and
# running: the fonts the windows are drawn in, ALSA's plugins for the mixer under a sound server.
program_packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libqt6svg6 libmpv-dev libasound2-dev
  ffmpeg fp-utils fonts-liberation libasound2-plugins
)
# The tests' own stage: GoogleTest, X servers with a window manager and a tray, a null sink, a
# streaming server, network namespaces, and the tools that look at it all from outside.
test_packages=(
  libgtest-dev libgmock-dev lame xvfb xauth iproute2 util-linux mount
  pulseaudio pulseaudio-utils wmsystemtray openbox xfonts-base x11-utils xdotool
  imagemagick icecast2 python3
)

packages=("${program_packages[@]}")
if [ "${1:-}" = "--tests" ]; then
  shift
  packages+=("${test_packages[@]}")
fi
packages+=("$@")

# One query for all of them: a query per package costs seconds on every start.
declare -A installed=()
while read -r name status; do
  [ "$status" = "install ok installed" ] && installed[$name]=1
done < <(dpkg-query -W -f='${Package} ${Status}\n' "${packages[@]}" 2>/dev/null || true)
missing=()
for p in "${packages[@]}"; do
  [ -n "${installed[$p]:-}" ] || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
$sudo apt-get update -q
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
