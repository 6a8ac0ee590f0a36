#!/usr/bin/env bash
# Builds the game for the browser into build-web/site/: the page, the game's WebAssembly,
# its packed assets, the web manifest and the service worker. On a fresh machine it first
# installs emscripten and chromium from Debian and builds the libraries (tools/web/deps.sh,
# once, into a cache). The desktop build is left as it is; only its asset pipeline is used.
#   tools/web/build.sh
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
cd "$root"
source tools/setup.sh

started=$SECONDS
vrindla_setup || exit 1
# The same installer for the browser build's own packages.
packages=(emscripten chromium librsvg2-bin)
vrindla_setup || exit 1
prefix=$(tools/web/deps.sh | tail -1)

# The runtime assets, made by the desktop build's pipeline (the same pictures, clips, fonts).
vrindla_build release assets || exit 1

# The page's copy: only what the game reads while it runs. The colour emoji font is there
# for drawing pictures at build time; no screen writes with it.
out=build-web
stage=$out/assets
rm -rf "$stage.next"
mkdir -p "$stage.next"
(cd build/assets && find . -path './.*' -prune -o -type f -print) | while read -r f; do
  mkdir -p "$stage.next/$(dirname "$f")"
  cp -p "build/assets/$f" "$stage.next/$f"
done
unused_fonts=()
if ! grep -rqs --include='*.cpp' 'font("emoji")' core game ui exercises tournament stories achievements about language; then
  unused_fonts+=(emoji)
fi
for name in "${unused_fonts[@]}"; do
  file=$(awk -v n="$name" '$1 == "font" && $2 == n {print $3}' "$stage.next/manifest.txt")
  awk -v n="$name" '!($1 == "font" && $2 == n)' "$stage.next/manifest.txt" > "$stage.next/manifest.tmp"
  mv "$stage.next/manifest.tmp" "$stage.next/manifest.txt"
  # The file goes only when no other font line uses it.
  if [ -n "$file" ] && ! awk -v f="$file" '$1 == "font" && $3 == f {found=1} END {exit !found}' "$stage.next/manifest.txt"; then
    rm -f "$stage.next/$file"
  fi
done
# Unchanged assets keep their times, so the packing step is not redone for nothing.
if [ -d "$stage" ] && diff -rq "$stage" "$stage.next" >/dev/null 2>&1; then
  rm -rf "$stage.next"
else
  rm -rf "$stage"
  mv "$stage.next" "$stage"
fi

# The game itself.
export NODE_PATH=/usr/share/nodejs   # Debian's emscripten finds its acorn there
wasm=$out/wasm
if [ ! -f "$wasm/CMakeCache.txt" ] || ! grep -q "VRINDLA_WEB_PREFIX:PATH=$prefix\$" "$wasm/CMakeCache.txt"; then
  echo "vrindla: configuring the browser build in $wasm/" >&2
  rm -rf "$wasm"
  mkdir -p "$wasm"
  emcmake cmake -S tools/web -B "$wasm" -DCMAKE_BUILD_TYPE=Release -DVRINDLA_WEB_PREFIX="$prefix" \
    -DVRINDLA_WEB_ASSETS="$root/$stage" >"$wasm/configure.log" 2>&1 || { cat "$wasm/configure.log"; exit 1; }
fi
status=0
cmake --build "$wasm" -j "${VRINDLA_JOBS:-$(nproc)}" 2>&1 | tee "$wasm/build.log" | vrindla_progress || status=$?
[ $status -eq 0 ] || { cat "$wasm/build.log"; exit 1; }

# The site: the page and everything it loads, under names the service worker lists.
site=$out/site
rm -rf "$site.next"
mkdir -p "$site.next"
cp "$wasm/vrindla.html" "$site.next/index.html"
cp "$wasm/vrindla.js" "$wasm/vrindla.wasm" "$wasm/vrindla.data" "$site.next/"
for size in 192 512; do
  rsvg-convert -w $size -h $size assets/pictures/icon.svg -o "$site.next/icon-$size.png"
done
version=$(sed -n 's/^project(vrindla VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
sed "s/@VERSION@/$version/" tools/web/manifest.webmanifest > "$site.next/manifest.webmanifest"
files=$(cd "$site.next" && ls | sort)
build_id=$(cd "$site.next" && cat $files | sha256sum | cut -c1-12)
list="'./'"
for f in $files; do list+=", './$f'"; done
sed -e "s/@VERSION@/$version/" -e "s/@BUILD@/$build_id/" -e "s|@FILES@|$list|" engine/web/service_worker.js \
  > "$site.next/service_worker.js"
rm -rf "$site"
mv "$site.next" "$site"

# What a first visit downloads.
total=0
echo "vrindla: build-web/site/ (version $version, build $build_id):" >&2
for f in $(cd "$site" && ls | sort); do
  bytes=$(stat -c %s "$site/$f")
  total=$((total + bytes))
  printf '  %-22s %9s KB  (%s KB gzipped)\n' "$f" $((bytes / 1024)) $(($(gzip -9c "$site/$f" | wc -c) / 1024)) >&2
done
printf '  %-22s %9s KB\n' "first load" $((total / 1024)) >&2
echo "vrindla: browser build done in $((SECONDS - started)) s" >&2
