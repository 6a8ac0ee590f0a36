#!/usr/bin/env bash
# Builds the libraries the browser build links (SDL2 with its image, font and sound
# libraries, zlib, libpng, freetype, libogg, libvorbis, libcrypto) for WebAssembly, once,
# into a cache that every checkout shares. The sources are Debian's own source packages,
# fetched through a private copy of the machine's apt sources turned into deb-src lines,
# so the machine's apt configuration is never touched.
#   tools/web/deps.sh            build what is missing; quiet when all is there
# VRINDLA_WEB_CACHE sets the cache folder (default ~/.cache/vrindla-web).
set -euo pipefail

cache=${VRINDLA_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/vrindla-web}
# Pinned source versions: the set these builds were made and tried with. A change here
# makes a new prefix, so an old cache is never mixed with new libraries.
sources=(
  libsdl2=2.26.5+dfsg-1
  zlib=1:1.2.13.dfsg-1
  libpng1.6=1.6.39-2+deb12u5
  freetype=2.12.1+dfsg-5+deb12u4
  libsdl2-ttf=2.20.1+dfsg-2
  libsdl2-image=2.6.3+dfsg-1
  libogg=1.3.5-3
  libvorbis=1.3.7-1
  libsdl2-mixer=2.6.2+dfsg-2
  openssl=3.0.17-1~deb12u2
)
set_id=$(printf '%s\n' "${sources[@]}" "$(emcc --version 2>/dev/null | head -1)" "recipe 1" | sha256sum | cut -c1-12)
prefix=$cache/prefix-$set_id
if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

log() { echo "vrindla: $*" >&2; }
src=$cache/src
work=$cache/build-$set_id
mkdir -p "$src" "$work"

# ---- the private apt configuration: deb-src twins of the machine's Debian sources ----
apt_dir=$cache/apt
mkdir -p "$apt_dir/sources.list.d" "$apt_dir/lists/partial"
: > "$apt_dir/sources.list"
for f in /etc/apt/sources.list.d/*.sources; do
  [ -f "$f" ] && sed 's/^Types:.*/Types: deb-src/' "$f" > "$apt_dir/sources.list.d/$(basename "$f")"
done
if [ -f /etc/apt/sources.list ]; then
  sed -n 's/^deb \(.*\)/deb-src \1/p' /etc/apt/sources.list > "$apt_dir/sources.list"
fi
apt_opts=(-o "Dir::Etc::SourceList=$apt_dir/sources.list" -o "Dir::Etc::SourceParts=$apt_dir/sources.list.d"
          -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache" -o "APT::Sandbox::User=$(id -un)")
mkdir -p "$apt_dir/cache/archives/partial"

missing=()
for s in "${sources[@]}"; do
  name=${s%%=*} version=${s#*=}
  upstream=${version#*:}; upstream=${upstream%-*}
  [ -f "$src/.got-$name-${version//:/_}" ] || missing+=("$s")
done
if [ ${#missing[@]} -gt 0 ]; then
  log "fetching the libraries' Debian sources: ${missing[*]}"
  apt-get "${apt_opts[@]}" update -qq >"$apt_dir/update.log" 2>&1 || { cat "$apt_dir/update.log" >&2; exit 1; }
  for s in "${missing[@]}"; do
    name=${s%%=*} version=${s#*=}
    (cd "$src" && apt-get "${apt_opts[@]}" source -qq "$s" >"$apt_dir/source-$name.log" 2>&1) ||
      { cat "$apt_dir/source-$name.log" >&2; log "could not fetch the source of $s"; exit 1; }
    touch "$src/.got-$name-${version//:/_}"
  done
fi
# Unpacked tree of a source package: name-upstreamversion (dpkg-source's rule).
tree() {
  local d
  d=$(find "$src" -maxdepth 1 -type d -name "$1-[0-9]*" | sort | tail -1)
  [ -n "$d" ] || { log "no unpacked source for $1 in $src"; exit 1; }
  echo "$d"
}

export NODE_PATH=/usr/share/nodejs   # Debian's emscripten finds its acorn there
export EM_PKG_CONFIG_PATH=$prefix/lib/pkgconfig
jobs=${VRINDLA_WEB_JOBS:-$(nproc)}
# emcmake's default emulator passes a flag newer node rejects, and every run-time check
# of a configure would read garbage.
emu="-DCMAKE_CROSSCOMPILING_EMULATOR=$(command -v node);--no-experimental-fetch"
mkdir -p "$prefix"

step() {  # step NAME: skipped when done before
  [ -f "$work/.done-$1" ]
}
cm() {  # cm NAME SOURCE CMAKE-ARGS...
  local name=$1 tree_dir=$2; shift 2
  step "$name" && return 0
  log "building $name for the browser"
  local t0=$SECONDS
  rm -rf "${work:?}/$name"; mkdir -p "$work/$name"
  (cd "$work/$name" &&
    emcmake cmake "$tree_dir" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=OFF \
      -DCMAKE_FIND_ROOT_PATH="$prefix" -DCMAKE_PREFIX_PATH="$prefix" "$emu" "$@" >cfg.log 2>&1 &&
    emmake make -j"$jobs" >make.log 2>&1 && make install >install.log 2>&1) ||
    { tail -30 "$work/$name"/*.log >&2; log "building $name failed (logs in $work/$name)"; exit 1; }
  log "$name: $((SECONDS - t0)) s"
  touch "$work/.done-$name"
}

build_openssl() {
  step openssl && return 0
  # Only libcrypto, for the save's seal. CROSS_COMPILE= keeps the compiler's name as emconfigure set it.
  log "building libcrypto for the browser"
  t0=$SECONDS
  rm -rf "$work/openssl"; cp -a "$(tree openssl)" "$work/openssl"
  (cd "$work/openssl" &&
    emconfigure ./Configure linux-generic32 no-asm no-threads no-shared no-dso no-engine no-sock no-tests \
      no-ui-console no-afalgeng --prefix="$prefix" >cfg.log 2>&1 &&
    emmake make -j"$jobs" CROSS_COMPILE= build_generated libcrypto.a >make.log 2>&1) ||
    { tail -30 "$work/openssl"/*.log >&2; exit 1; }
  mkdir -p "$prefix/lib"
  cp "$work/openssl/libcrypto.a" "$prefix/lib/"
  mkdir -p "$prefix/include/openssl"
  cp "$work/openssl"/include/openssl/*.h "$prefix/include/openssl/"
  log "libcrypto: $((SECONDS - t0)) s"
  touch "$work/.done-openssl"
}
# The two long steps, SDL's configure (one core) and libcrypto, go side by side.
build_openssl &
openssl_job=$!
cm sdl2 "$(tree libsdl2)" -DSDL_TEST=OFF -DSDL_SHARED=OFF -DSDL_STATIC=ON
if ! step zlib; then
  # Debian's zlib tarball leaves out win32/, which zlib's CMake build needs.
  log "building zlib for the browser"
  rm -rf "$work/zlib"; cp -a "$(tree zlib)" "$work/zlib"
  (cd "$work/zlib" && emconfigure ./configure --static --prefix="$prefix" >cfg.log 2>&1 &&
    emmake make -j"$jobs" libz.a >make.log 2>&1 && make install >install.log 2>&1) ||
    { tail -30 "$work/zlib"/*.log >&2; exit 1; }
  touch "$work/.done-zlib"
fi
z=(-DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include")
cm libpng "$(tree libpng1.6)" -DPNG_SHARED=OFF -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF "${z[@]}"
cm freetype "$(tree freetype)" -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON -DFT_DISABLE_BZIP2=ON \
  -DFT_REQUIRE_PNG=ON -DFT_REQUIRE_ZLIB=ON "${z[@]}" -DPNG_LIBRARY="$prefix/lib/libpng16.a" -DPNG_PNG_INCLUDE_DIR="$prefix/include"
sdl=(-DSDL2_DIR="$prefix/lib/cmake/SDL2")
cm sdl2_ttf "$(tree libsdl2-ttf)" -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF "${sdl[@]}"
cm sdl2_image "$(tree libsdl2-image)" -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
  -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF \
  -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_PNG=ON "${sdl[@]}"
cm libogg "$(tree libogg)" -DINSTALL_DOCS=OFF
cm libvorbis "$(tree libvorbis)" -DOGG_INCLUDE_DIR="$prefix/include" -DOGG_LIBRARY="$prefix/lib/libogg.a"
cm sdl2_mixer "$(tree libsdl2-mixer)" -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
  -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF \
  -DSDL2MIXER_CMD=OFF -DSDL2MIXER_VORBIS=VORBISFILE -DSDL2MIXER_VORBIS_VORBISFILE_SHARED=OFF -DSDL2MIXER_WAVE=ON "${sdl[@]}"
wait "$openssl_job"
touch "$prefix/.complete"
echo "$prefix"
