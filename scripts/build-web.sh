#!/usr/bin/env bash
# Builds the game for the browser into build-web/: qelmo.html, .js, .wasm and .data (the
# game's content and fonts packed in). The libraries the game links (SDL2, SDL2_ttf with
# FreeType, SDL2_mixer, SQLite, libsodium) are built for WebAssembly from Debian's own
# source packages into build-web/deps, once: a later run finds them there and skips them.
#
#   ./scripts/build-web.sh           the dependencies when missing, then the page
#   ./scripts/build-web.sh --deps    the dependencies only
#
# QELMO_WEB_JOBS sets how many compilers run at once (4 by default).
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD"
out="$root/build-web"
deps="$out/deps"
sources="$out/sources"
jobs="${QELMO_WEB_JOBS:-4}"
# Debian's emscripten runs its JavaScript tools on node with Debian's node modules; a node
# installed from elsewhere does not look there by itself.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"

if [ "$(id -u)" -eq 0 ]; then
  as_root=()
else
  as_root=(sudo)
fi

./scripts/install-deps.sh
# The page's test drives the machine's Chromium through playwright-core, pinned in
# tests/web/package-lock.json; it never downloads a browser of its own.
if ! command -v npm >/dev/null; then
  "${as_root[@]}" apt-get install -y -qq --no-install-recommends nodejs npm
fi
if [ ! -d tests/web/node_modules/playwright-core ]; then
  (cd tests/web && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund --silent)
fi

# apt-get source needs the source lists, which a fresh Debian does not enable.
enable_source_lists() {
  if apt-get source --print-uris -qq sqlite3 >/dev/null 2>&1; then
    return
  fi
  echo "build-web: enabling Debian's source package lists"
  "${as_root[@]}" tee /etc/apt/sources.list.d/qelmo-web-src.sources >/dev/null <<'EOF'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
  "${as_root[@]}" apt-get update -qq
}

# Unpacks Debian's source package $1 under build-web/sources and prints its folder.
source_of() {
  mkdir -p "$sources/$1"
  if ! ls -d "$sources/$1"/*/ >/dev/null 2>&1; then
    (cd "$sources/$1" && apt-get source -qq "$1" >/dev/null 2>&1)
  fi
  ls -d "$sources/$1"/*/ | head -n 1
}

cmake_dep() {
  local name="$1" folder="$2"
  shift 2
  emcmake cmake -S "$folder" -B "$sources/build-$name" -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel \
    -DCMAKE_INSTALL_PREFIX="$deps" -DCMAKE_FIND_ROOT_PATH="$deps" -DCMAKE_PREFIX_PATH="$deps" \
    -DBUILD_SHARED_LIBS=OFF "$@" >"$sources/$name.log"
  cmake --build "$sources/build-$name" -j "$jobs" >>"$sources/$name.log"
  cmake --install "$sources/build-$name" >>"$sources/$name.log"
}

build_sdl2() {
  cmake_dep sdl2 "$(source_of libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
    -DSDL_THREADS=OFF
}

build_freetype() {
  cmake_dep freetype "$(source_of freetype)" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON \
    -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
}

build_sdl2_ttf() {
  cmake_dep sdl2-ttf "$(source_of libsdl2-ttf)" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF \
    -DSDL2TTF_SAMPLES=OFF
}

build_sdl2_mixer() {
  cmake_dep sdl2-mixer "$(source_of libsdl2-mixer)" -DSDL2MIXER_VENDORED=OFF \
    -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_WAVE=ON -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF \
    -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_VORBIS=OFF \
    -DSDL2MIXER_CMD=OFF
}

# Debian ships SQLite as its many source files; its makefile joins them into one (with tclsh).
build_sqlite() {
  local folder
  folder="$(source_of sqlite3)"
  mkdir -p "$sources/build-sqlite"
  (cd "$sources/build-sqlite" && "$folder/configure" --disable-tcl >"$sources/sqlite.log" &&
    make sqlite3.c >>"$sources/sqlite.log")
  # One thread and no extensions loaded from files: the page has neither.
  emcc -Os -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_DEFAULT_MEMSTATUS=0 \
    -c "$sources/build-sqlite/sqlite3.c" -o "$sources/build-sqlite/sqlite3.o"
  mkdir -p "$deps/lib" "$deps/include"
  emar rcs "$deps/lib/libsqlite3.a" "$sources/build-sqlite/sqlite3.o"
  cp "$sources/build-sqlite/sqlite3.h" "$deps/include/"
}

build_sodium() {
  local folder
  folder="$(source_of libsodium)"
  (cd "$folder" && { [ -x configure ] || autoreconf -fi >"$sources/sodium.log" 2>&1; } &&
    emconfigure ./configure --prefix="$deps" --host=wasm32-unknown-emscripten --disable-shared \
      --enable-static --without-pthreads \
      --disable-ssp --disable-asm --disable-pie CFLAGS="-Os" >>"$sources/sodium.log" &&
    emmake make -j "$jobs" install >>"$sources/sodium.log")
}

# The header-only libraries come from the machine's own Debian packages, with the CMake
# files that find them (they name their headers relative to where they lie).
copy_headers() {
  mkdir -p "$deps/include/stb" "$deps/share/cmake"
  cp -r /usr/include/nlohmann /usr/include/CLI /usr/include/glm "$deps/include/"
  cp /usr/include/stb/stb_image_write.h "$deps/include/stb/"
  cp -r /usr/share/cmake/nlohmann_json /usr/share/cmake/CLI11 "$deps/share/cmake/"
  # SQLite is built by hand, and the SDL add-ons' CMake builds install no pkg-config file.
  write_pc sqlite3 "" "-lsqlite3" ""
  write_pc SDL2_ttf "sdl2 freetype2" "-lSDL2_ttf" "-I$deps/include/SDL2"
  write_pc SDL2_mixer "sdl2" "-lSDL2_mixer" "-I$deps/include/SDL2"
}

# A pkg-config file for a library in build-web/deps: name, what it needs, its flags.
write_pc() {
  cat >"$deps/lib/pkgconfig/$1.pc" <<EOF
Name: $1
Description: $1 built for the browser
Version: 0
Requires: $2
Libs: -L$deps/lib $3
Cflags: -I$deps/include $4
EOF
}

# The fonts the page finds by family (src/engine/sdl/web/FontMatch.cpp), from Debian's font
# packages.
copy_fonts() {
  mkdir -p "$out/fonts"
  cp /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf \
    /usr/share/fonts/truetype/fork-awesome/forkawesome-webfont.ttf "$out/fonts/"
}

build_deps() {
  enable_source_lists
  mkdir -p "$deps" "$sources"
  local step
  for step in sdl2:libSDL2.a freetype:libfreetype.a sdl2_ttf:libSDL2_ttf.a \
    sdl2_mixer:libSDL2_mixer.a sqlite:libsqlite3.a sodium:libsodium.a; do
    if [ -f "$deps/lib/${step#*:}" ]; then
      continue
    fi
    echo "build-web: building ${step%%:*} for the browser (log in build-web/sources)"
    "build_${step%%:*}"
  done
  copy_headers
}

build_deps
if [ "${1:-}" = "--deps" ]; then
  exit 0
fi
copy_fonts

launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
# emcmake points pkg-config at emscripten's own folder and this one only, never the machine's.
EM_PKG_CONFIG_PATH="$deps/lib/pkgconfig" emcmake cmake -S . -B "$out/game" -G Ninja \
  -DCMAKE_BUILD_TYPE=MinSizeRel -DQELMO_BUILD_TESTS=OFF -DQELMO_BUILD_BENCH=OFF \
  -DCMAKE_FIND_ROOT_PATH="$deps" -DCMAKE_PREFIX_PATH="$deps" -DQELMO_WEB_FONTS="$out/fonts" \
  "${launcher[@]}" >"$out/configure.log"
cmake --build "$out/game" --target qelmo-web -j "$jobs"
for part in html js wasm data; do
  cp "$out/game/bin/qelmo.$part" "$out/"
done
brotli -f -q 11 -k "$out/qelmo.wasm" -o "$out/qelmo.wasm.br"
echo "build-web: the page is build-web/qelmo.html ($(du -k "$out/qelmo.wasm.br" | cut -f1) KB of"\
  "brotli'd wasm); serve build-web/ over http to play"
