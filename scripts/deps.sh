#!/usr/bin/env bash
# Installs the Debian packages Nightkeep builds and runs with, when any is missing; with arguments,
# those packages instead (the browser build's own).
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config make
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libsdl2-image-dev
  libbox2d-dev libsqlite3-dev sqlite3 nlohmann-json3-dev libspdlog-dev libcli11-dev
  fonts-dejavu-core libgtest-dev libgmock-dev libbenchmark-dev python3
  clang libclang-rt-dev
)
if [ $# -gt 0 ]; then
  packages=("$@")
fi

missing=()
for pkg in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$pkg")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

if [ "$(id -u)" -ne 0 ]; then
  echo "Nightkeep needs these packages: ${missing[*]}" >&2
  echo "Run: sudo apt-get install -y ${missing[*]}" >&2
  exit 1
fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update
apt-get install -y --no-install-recommends "${missing[@]}"
