#!/usr/bin/env bash
# cmake --install --strip into a temporary prefix: the binary, its assets, the desktop
# entry, the icons, the metainfo and the man page land there, the installed game finds
# its assets from where it lies, and the uninstall target takes it all away again.
#   install_test.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$1 source=$2
prefix=$(mktemp -d)
# cmake --install rewrites the build's install_manifest.txt: a real install's list is kept.
manifest="$build/install_manifest.txt"
[ ! -f "$manifest" ] || cp -p "$manifest" "$prefix.manifest"
restore() {
  if [ -f "$prefix.manifest" ]; then mv -f "$prefix.manifest" "$manifest"; else rm -f "$manifest"; fi
  rm -rf "$prefix"
}
trap restore EXIT
cmake --build "$build" --target icons >/dev/null
cmake --install "$build" --prefix "$prefix" --strip >/dev/null

fail() { echo "install test: $*" >&2; exit 1; }
for f in bin/vrindla share/games/vrindla/assets/manifest.txt share/applications/vrindla.desktop \
         share/icons/hicolor/scalable/apps/vrindla.svg share/metainfo/cz.vrindla.Vrindla.metainfo.xml \
         share/man/man6/vrindla.6; do
  [ -e "$prefix/$f" ] || fail "$f was not installed"
done
for size in 16 24 32 48 64 128 256; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/vrindla.png"
  [ -s "$icon" ] || fail "no ${size}x${size} icon"
  # A PNG's width and height are bytes 16-23 of its header.
  [ "$(od -An -tu4 --endian=big -j16 -N8 "$icon" | tr -s ' ')" = " $size $size" ] || fail "the ${size}x${size} icon has another size"
done
[ ! -e "$prefix/share/games/vrindla/assets/.cache.json" ] || fail "the pipeline's cache was installed"
# Named, not pathed, as distributions expect: the menu finds both on the PATH and in the theme.
grep -qx "Exec=vrindla" "$prefix/share/applications/vrindla.desktop" || fail "the entry does not start vrindla by name"
grep -qx "Icon=vrindla" "$prefix/share/applications/vrindla.desktop" || fail "the entry does not name the icon vrindla"
grep -qx "$prefix/share/applications/vrindla.desktop" "$manifest" || fail "the desktop entry is not in the install manifest"
if command -v desktop-file-validate >/dev/null; then desktop-file-validate "$prefix/share/applications/vrindla.desktop"; fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$prefix/share/metainfo/cz.vrindla.Vrindla.metainfo.xml" >/dev/null ||
    fail "the metainfo does not validate: $(appstreamcli validate --no-net "$prefix/share/metainfo/cz.vrindla.Vrindla.metainfo.xml" 2>&1 | tail -5)"
fi
if command -v man >/dev/null; then
  man -l "$prefix/share/man/man6/vrindla.6" 2>/dev/null | grep -q -- "--data-dir" || fail "the man page does not read"
fi

# Run from elsewhere: the assets it takes are the installed ones, not the build's.
cd "$prefix"
out=$("$prefix/bin/vrindla" --headless --seed 1 --data-dir "$prefix/data" \
      --script "$source/tests/scripts/menus_16x9.script" 2>&1) || fail "the installed game failed: $out"
! grep -q "Missing " <<<"$out" || fail "the installed game misses assets: $(grep 'Missing ' <<<"$out" | head -3)"
grep -q "\] Assets: $prefix/share/games/vrindla/assets$" <<<"$out" || fail "the installed game took other assets: $(grep Assets: <<<"$out")"
grep -q "Controller: menu" <<<"$out" || fail "the installed game did not reach the menu"

# The uninstall target takes away every file the install put, and the game's folders.
cmake --build "$build" --target uninstall >/dev/null || fail "the uninstall target failed"
left=$(cd "$prefix" && find . -type f ! -path './data/*' ! -path './shots/*' | head -5)  # the game's own output stays
[ -z "$left" ] || fail "the uninstall left $left"
[ ! -e "$prefix/share/games/vrindla" ] || fail "the uninstall left the assets' folder"
[ -e "$prefix/data" ] || fail "the uninstall removed the data folder"
echo "installed, run from $prefix and removed again"
