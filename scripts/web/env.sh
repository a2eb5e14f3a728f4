# Sourced by the web scripts: where the browser build keeps what it fetches and builds once.
# The cache lives outside the source tree so a fresh clone or `make clean` does not rebuild it;
# each emscripten version gets its own prefix, as its libraries do not mix with another's.
export NODE_PATH=/usr/share/nodejs  # emcc's node does not look in Debian's module folder
WEB_SCRIPTS="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
WEB_CACHE="${NIGHTKEEP_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/nightkeep-web}"
JOBS="${JOBS:-$(nproc)}"
if command -v emcc >/dev/null; then
  WEB_PREFIX="$WEB_CACHE/prefix-$(emcc -dumpversion)"
fi
