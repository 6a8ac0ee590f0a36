#!/usr/bin/env bash
# cmake --install into a temporary prefix: the binary, its assets, the desktop entry and
# the icon land there, and the installed game finds its assets from where it lies.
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
cmake --install "$build" --prefix "$prefix" >/dev/null

fail() { echo "install test: $*" >&2; exit 1; }
for f in bin/vrindla share/games/vrindla/assets/manifest.txt share/applications/vrindla.desktop \
         share/icons/hicolor/256x256/apps/vrindla.png; do
  [ -e "$prefix/$f" ] || fail "$f was not installed"
done
[ ! -e "$prefix/share/games/vrindla/assets/.cache.json" ] || fail "the pipeline's cache was installed"
grep -qx "Exec=$prefix/bin/vrindla" "$prefix/share/applications/vrindla.desktop" || fail "the entry does not start $prefix/bin/vrindla"
grep -qx "Icon=$prefix/share/icons/hicolor/256x256/apps/vrindla.png" "$prefix/share/applications/vrindla.desktop" ||
  fail "the entry's icon is not the installed one"
grep -qx "$prefix/share/applications/vrindla.desktop" "$manifest" || fail "the desktop entry is not in the install manifest"
if command -v desktop-file-validate >/dev/null; then desktop-file-validate "$prefix/share/applications/vrindla.desktop"; fi

# Run from elsewhere: the assets it takes are the installed ones, not the build's.
cd "$prefix"
out=$("$prefix/bin/vrindla" --headless --seed 1 --data-dir "$prefix/data" \
      --script "$source/tests/scripts/menus_16x9.script" 2>&1) || fail "the installed game failed: $out"
! grep -q "Missing " <<<"$out" || fail "the installed game misses assets: $(grep 'Missing ' <<<"$out" | head -3)"
grep -qx "Assets: $prefix/share/games/vrindla/assets" <<<"$out" || fail "the installed game took other assets: $(grep Assets: <<<"$out")"
grep -q "Controller: menu" <<<"$out" || fail "the installed game did not reach the menu"
echo "installed and run from $prefix"
