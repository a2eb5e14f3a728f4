#!/usr/bin/env bash
# Builds the browser build's libraries from the fetched sources into one static wasm prefix, each
# once: a library is rebuilt only when its stamp in the prefix is missing.
set -euo pipefail
source "$(dirname "$0")/env.sh"

sources="$WEB_CACHE/sources"
work="$WEB_CACHE/work-$(emcc -dumpversion)"
mkdir -p "$WEB_PREFIX/include" "$WEB_PREFIX/lib" "$work"

done_already() { [ -f "$WEB_PREFIX/.built-$1" ]; }
mark_done() { touch "$WEB_PREFIX/.built-$1"; }

# One CMake project, configured for emscripten, built and installed into the prefix.
cmake_library() {
  local name=$1 dir=$2
  shift 2
  done_already "$name" && return 0
  echo "== $name"
  # A build stopped half way leaves a build folder CMake cannot configure again: start it afresh.
  rm -rf "$work/$name"
  emcmake cmake -S "$sources/$dir" -B "$work/$name" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$WEB_PREFIX" -DCMAKE_PREFIX_PATH="$WEB_PREFIX" -DCMAKE_FIND_ROOT_PATH="$WEB_PREFIX" \
    -DBUILD_SHARED_LIBS=OFF "$@" >"$work/$name.configure.log"
  cmake --build "$work/$name" -j "$JOBS" >"$work/$name.build.log"
  cmake --install "$work/$name" >/dev/null
  mark_done "$name"
}

# SQLite's source package is its full tree: the one-file amalgamation is generated natively.
sqlite() {
  done_already sqlite && return 0
  echo "== sqlite"
  local build="$work/sqlite"
  rm -rf "$build"
  mkdir -p "$build"
  (cd "$build" && "$sources"/sqlite3-*/configure --disable-tcl >configure.log && make sqlite3.c >make.log)
  emcc -O2 -c "$build/sqlite3.c" -o "$build/sqlite3.o" -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION
  emar rcs "$WEB_PREFIX/lib/libsqlite3.a" "$build/sqlite3.o"
  cp "$build/sqlite3.h" "$build/sqlite3ext.h" "$WEB_PREFIX/include/"
  mark_done sqlite
}

# Header-only libraries: copied as they are.
headers() {
  done_already headers && return 0
  cp -r "$sources"/nlohmann-json3-*/single_include/nlohmann "$WEB_PREFIX/include/"
  cp -r "$sources"/spdlog-*/include/spdlog "$WEB_PREFIX/include/"
  cp -r "$sources"/fmtlib-*/include/fmt "$WEB_PREFIX/include/"
  mark_done headers
}

headers
sqlite
cmake_library box2d box2d-2.4.1 -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF
cmake_library freetype freetype-2.12.1+dfsg -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
cmake_library sdl2 libsdl2-2.26.5+dfsg -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
# emscripten's own SDL2 package file would point the SDL libraries at its unusable port.
sdl2_here=-DSDL2_DIR="$WEB_PREFIX/lib/cmake/SDL2"
cmake_library sdl2-ttf libsdl2-ttf-2.20.1+dfsg "$sdl2_here" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF \
  -DSDL2TTF_SAMPLES=OFF
# The game hands the mixer raw samples only, so every decoder stays out.
cmake_library sdl2-mixer libsdl2-mixer-2.6.2+dfsg "$sdl2_here" -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_CMD=OFF \
  -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF \
  -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_WAVE=OFF
# PNG only (the screenshots), through the bundled stb and miniz.
cmake_library sdl2-image libsdl2-image-2.6.3+dfsg "$sdl2_here" -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_VENDORED=OFF \
  -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_BMP=OFF \
  -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF \
  -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_TIF=OFF \
  -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF
