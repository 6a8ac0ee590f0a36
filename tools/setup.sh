#!/usr/bin/env bash
# Installs the Debian packages the project needs, only when some are missing, and
# quietly when nothing is. Sourced by ./play and ./test.
packages=(
  build-essential cmake pkg-config python3
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libsdl2-image-dev
  libcurl4-openssl-dev libssl-dev nlohmann-json3-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-sil-andika fonts-noto-color-emoji
  librsvg2-bin sox libsox-fmt-all
  festival festival-czech festvox-czech-dita
  hunspell hunspell-cs
  xvfb
)

vrindla_setup() {
  local missing=()
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq && DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}" >/dev/null
}

vrindla_build() {  # vrindla_build PRESET [TARGET...]
  local preset=$1; shift
  local dir=build
  [ "$preset" = sanitize ] && dir=build-sanitize
  [ "$preset" = debug ] && dir=build-debug
  if [ ! -f "$dir/CMakeCache.txt" ]; then
    cmake --preset "$preset" >/dev/null || return 1
  fi
  local targets=()
  for t in "$@"; do targets+=(--target "$t"); done
  # Quiet when all is well; the whole log when something failed.
  if ! cmake --build "$dir" -j "$(nproc)" "${targets[@]}" >"$dir/build.log" 2>&1; then
    cat "$dir/build.log"
    return 1
  fi
}
