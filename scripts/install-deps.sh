#!/usr/bin/env bash
# Installs every Debian package the project needs to build, test and run.
# Safe to run again: packages already installed are skipped. Works as root, or as a
# normal user with sudo.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config
  libsqlite3-dev libsodium-dev nlohmann-json3-dev libcli11-dev
  libsdl2-dev libepoxy-dev libglm-dev
  libsdl2-ttf-dev libfontconfig-dev fonts-dejavu-core fonts-fork-awesome
  libsdl2-mixer-dev libstb-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth libgl1-mesa-dri
  # the package test: dpkg-shlibdeps (dpkg-dev, below) and the AppStream validator
  appstream
  # the browser build (scripts/build-web.sh) and its test in headless Chromium
  emscripten brotli autoconf automake libtool tcl dpkg-dev chromium
)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "install-deps: every package is already installed"
  exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
  as_root=()
else
  as_root=(sudo)
fi

echo "install-deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
