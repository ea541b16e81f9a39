#!/usr/bin/env bash
# Installs the Debian packages the build, the program and the tests need, plus any named on the
# command line; nothing when all are there. Uses sudo when not run as root.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libqt6svg6 libmpv-dev libasound2-dev libgtest-dev libgmock-dev
  fonts-liberation ffmpeg lame xvfb xauth iproute2 util-linux fp-utils
  pulseaudio pulseaudio-utils libasound2-plugins
  wmsystemtray openbox xfonts-base x11-utils xdotool
  imagemagick icecast2 python3
  "$@"
)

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
