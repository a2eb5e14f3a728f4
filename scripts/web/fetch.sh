#!/usr/bin/env bash
# Fetches Debian's source packages of the browser build's libraries into the cache and unpacks
# them. apt checks every file's hash against the signed archive, so the unpacking skips the
# signature check of its own.
set -euo pipefail
source "$(dirname "$0")/env.sh"

packages=(libsdl2 libsdl2-ttf libsdl2-mixer libsdl2-image freetype box2d sqlite3 nlohmann-json3 spdlog fmtlib)
sources="$WEB_CACHE/sources"
[ -f "$sources/.complete" ] && exit 0

mkdir -p "$WEB_CACHE/apt/lists/partial" "$WEB_CACHE/apt/cache/archives/partial" "$sources"
apt_private=(-o "Dir::Etc::SourceList=$WEB_SCRIPTS/deb-src.sources" -o Dir::Etc::SourceParts=/dev/null
  -o "Dir::State::Lists=$WEB_CACHE/apt/lists" -o "Dir::Cache=$WEB_CACHE/apt/cache")
apt-get "${apt_private[@]}" update
cd "$sources"
apt-get "${apt_private[@]}" source --download-only "${packages[@]}"
for dsc in *.dsc; do
  dpkg-source --no-check -x "$dsc" >/dev/null
done
touch .complete
