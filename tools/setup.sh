#!/usr/bin/env bash
# Installs the Debian packages the project needs, only when some are missing, and
# quietly when nothing is. Sourced by ./play and ./test.
packages=(
  build-essential cmake pkg-config python3
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libsdl2-image-dev
  libcurl4-openssl-dev libssl-dev nlohmann-json3-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libcairo2-dev poppler-utils
  fonts-sil-andika fonts-noto-color-emoji
  librsvg2-bin sox libsox-fmt-all
  festival festival-czech festvox-czech-dita
  hunspell hunspell-cs
  xvfb
)

vrindla_setup() {
  # One query for all of them: a dpkg-query for each package cost a good part of every ./play.
  local installed missing=()
  installed=" $(dpkg-query -W -f='${db:Status-Status}:${Package} ' "${packages[@]}" 2>/dev/null) "
  for p in "${packages[@]}"; do
    [[ "$installed" == *" installed:$p "* ]] || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "vrindla: installing ${missing[*]}" >&2
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq && DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}" >/dev/null
}

vrindla_build_dir() {  # the build folder of a preset
  case $1 in sanitize) echo build-sanitize ;; debug) echo build-debug ;; *) echo build ;; esac
}

# Quiet when nothing was to be done. Otherwise one line a stage on standard error, the
# long ones (compiling, making clips) with their progress, rewritten in place on a
# terminal; the whole log when something failed.
vrindla_build() {  # vrindla_build PRESET [TARGET...]
  local preset=$1; shift
  local dir
  dir=$(vrindla_build_dir "$preset")
  if [ ! -f "$dir/CMakeCache.txt" ]; then
    echo "vrindla: configuring the build in $dir/" >&2
    mkdir -p "$dir"
    cmake --preset "$preset" >"$dir/configure.log" 2>&1 || { cat "$dir/configure.log"; return 1; }
  fi
  local targets=()
  for t in "$@"; do targets+=(--target "$t"); done
  local - status=0
  set -o pipefail
  cmake --build "$dir" -j "${VRINDLA_JOBS:-$(nproc)}" "${targets[@]}" 2>&1 | tee "$dir/build.log" | vrindla_progress || status=$?
  if [ $status -ne 0 ]; then
    cat "$dir/build.log"
    return 1
  fi
}

# Reads the build's output and says what is happening: compiling (cmake's percentage)
# and the asset pipeline's "progress: KIND N/M" lines. The stages overlap (make runs
# them side by side), so a terminal gets one status line naming each, rewritten in
# place; a log gets one line a stage, when it starts.
vrindla_progress() {
  local line kind text seen=" " shown=""
  local -A latest=()
  local order=()
  while IFS= read -r line; do
    case $line in
      \[*%\]\ Building*|\[*%\]\ Linking*)
        kind=compiling
        text="compiling $(echo "${line:1:4}" | tr -d ' ')" ;;
      progress:\ *)
        text=${line#progress: }
        kind=${text%% *} ;;
      *) continue ;;
    esac
    if [[ "$seen" != *" $kind "* ]]; then
      seen+="$kind "
      order+=("$kind")
      if [ ! -t 2 ]; then
        case $kind in
          clips) echo "vrindla: making the voice and sound clips" >&2 ;;
          pictures) echo "vrindla: drawing the pictures" >&2 ;;
          voices) echo "vrindla: speaking the voice lines" >&2 ;;
          *) echo "vrindla: $kind" >&2 ;;
        esac
      fi
    fi
    latest[$kind]=$text
    if [ -t 2 ]; then
      local status="" k
      for k in "${order[@]}"; do status+="${status:+, }${latest[$k]}"; done
      if [ "$status" != "$shown" ]; then
        printf '\r\033[Kvrindla: %s' "$status" >&2
        shown=$status
      fi
    fi
  done
  [ -z "$shown" ] || printf '\n' >&2
  return 0
}

# True when nothing that goes into the game changed since the last successful build
# of the preset: ./play then runs the binary without asking cmake (which costs a
# quarter of a second even when all is up to date). New, edited and removed files all
# make a folder or file newer than the stamp.
vrindla_up_to_date() {  # vrindla_up_to_date DIR BINARY
  local stamp="$1/.built"
  [ -f "$stamp" ] && [ -x "$2" ] || return 1
  [ -z "$(find . \( -path './build*' -o -name .git -o -path ./shots \) -prune -o -newer "$stamp" -print -quit)" ]
}
