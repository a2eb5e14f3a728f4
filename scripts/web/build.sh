#!/usr/bin/env bash
# `make web`: what the browser build needs from Debian and npm, the libraries (built once into the
# cache), then the game's page in build/web/.
set -euo pipefail
cd "$(dirname "$0")/../.."
# emscripten's compilers; tclsh generates SQLite's one-file source; the browser and npm (for its
# driver) run the page's test. A machine whose Node.js came with its own npm keeps that one.
packages=(emscripten tcl cmake ninja-build dpkg-dev fonts-dejavu-core chromium)
command -v npm >/dev/null || packages+=(npm)
bash scripts/deps.sh "${packages[@]}"
source scripts/web/env.sh
bash scripts/web/fetch.sh
bash scripts/web/libraries.sh
(cd tests/web && { [ node_modules/.package-lock.json -nt package-lock.json ] || npm ci --no-audit --no-fund; })

emcmake cmake -S . -B build/web -G Ninja -DCMAKE_BUILD_TYPE=Release -DNIGHTKEEP_WEB_PREFIX="$WEB_PREFIX" >/dev/null
cmake --build build/web -j "$JOBS"
