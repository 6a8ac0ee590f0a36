#!/usr/bin/env bash
# Installs the Debian packages the project needs, only when some are missing, and
# quietly when nothing is. Sourced by ./play and ./test.
packages=(
  build-essential cmake ninja-build pkg-config python3 pypy3
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libsdl2-image-dev libvorbis-dev
  libcurl4-openssl-dev libssl-dev nlohmann-json3-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libcairo2-dev libpng-dev poppler-utils
  fonts-sil-andika fonts-noto-color-emoji
  librsvg2-bin sox libsox-fmt-all
  festival festival-czech festvox-czech-dita
  hunspell hunspell-cs
  xvfb
)

# Every stage that stops says so in a line of its own, naming what failed and what to try,
# then the tail of its log: a fresh machine's first run must never end in silence.
vrindla_fail() {  # vrindla_fail MESSAGE [LOG]
  echo "vrindla: $1" >&2
  vrindla_said=1
  if [ -n "${2:-}" ] && [ -s "$2" ]; then
    # Many jobs write to a build's log at once: its first error says more than its end.
    local first
    first=$(grep -n -m1 -E 'error:|Error [0-9]|FAILED:|Traceback|^E: ' "$2" | cut -d: -f1)
    if [ -n "$first" ] && [ "$first" -lt "$(($(wc -l <"$2") - 25))" ]; then
      echo "vrindla: the first error in $2:" >&2
      sed -n "$((first > 3 ? first - 3 : 1)),$((first + 15))p" "$2" >&2
    fi
    echo "vrindla: the last lines of $2:" >&2
    tail -n 25 "$2" >&2
  fi
  return 1
}

# Whatever else stops the script (a failed command under set -e) says so too, naming the
# command, instead of ending with no word. Stages that fail on purpose have said why already.
vrindla_stop_loudly() {  # vrindla_stop_loudly NAME
  trap 'vrindla_status=$?; [ $vrindla_status -eq 0 ] || [ -n "${vrindla_said:-}" ] ||
        echo "vrindla: ./'"$1"' stopped: \"$BASH_COMMAND\" failed (exit status $vrindla_status)" >&2' EXIT
}

# The packages of the list that dpkg does not report installed. dpkg-query exits non-zero
# when it has never heard of one of them (the usual case on a fresh machine), yet still
# reports those it knows: its answer is read whatever its exit status.
vrindla_missing_packages() {
  local installed p
  installed=" $(dpkg-query -W -f='${db:Status-Status}:${Package} ' "${packages[@]}" 2>/dev/null || true) "
  for p in "${packages[@]}"; do
    [[ "$installed" == *" installed:$p "* ]] || echo "$p"
  done
}

vrindla_setup() {
  # One query for all of them: a dpkg-query for each package cost a good part of every ./play.
  local missing=() p
  while IFS= read -r p; do [ -n "$p" ] && missing+=("$p"); done < <(vrindla_missing_packages)
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "vrindla: installing ${missing[*]}" >&2
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null 2>&1 ||
      { vrindla_fail "installing packages needs root, and sudo is not here: as root, run apt-get install ${missing[*]}"; return 1; }
    sudo=(sudo)
  fi
  local log
  log=$(mktemp "${TMPDIR:-/tmp}/vrindla-apt.XXXXXX")
  if ! "${sudo[@]}" apt-get update -qq >"$log" 2>&1; then
    vrindla_fail "could not read the package lists (apt-get update failed): check the network connection and that no other package manager is running, then try again" "$log"
    return 1
  fi
  if ! "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq -o DPkg::Lock::Timeout=300 "${missing[@]}" >>"$log" 2>&1; then
    vrindla_fail "could not install the packages (apt-get install failed): check the network connection and that no other package manager is running, or install them by hand: sudo apt-get install ${missing[*]}" "$log"
    return 1
  fi
  missing=()
  while IFS= read -r p; do [ -n "$p" ] && missing+=("$p"); done < <(vrindla_missing_packages)
  if [ ${#missing[@]} -ne 0 ]; then
    vrindla_fail "apt-get ended, yet these packages are still not installed: ${missing[*]}; install them by hand and try again" "$log"
    return 1
  fi
  rm -f "$log"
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
    # Ninja when it is there (it is on the package list): it keeps every core busy to the
    # end of a first build, where make left the compile and the asset step waiting on
    # each other.
    local generator=()
    command -v ninja >/dev/null 2>&1 && generator=(-G Ninja)
    cmake --preset "$preset" "${generator[@]}" >"$dir/configure.log" 2>&1 || {
      rm -f "$dir/CMakeCache.txt"  # so the next run configures again instead of building a half-made tree
      vrindla_fail "configuring the build failed (cmake --preset $preset); a package may be missing or broken: see $dir/configure.log" "$dir/configure.log"
      return 1
    }
  fi
  local targets=()
  for t in "$@"; do targets+=(--target "$t"); done
  local - status=0
  set -o pipefail
  cmake --build "$dir" -j "${VRINDLA_JOBS:-$(nproc)}" "${targets[@]}" 2>&1 | tee "$dir/build.log" | vrindla_progress || status=$?
  if [ $status -ne 0 ]; then
    if grep -Eq 'CMakeFiles/assets\.dir.*Error|FAILED: .*assets/manifest\.txt' "$dir/build.log"; then
      vrindla_fail "making the pictures and voice clips failed (the asset step); see $dir/build.log, or try again after rm -r $dir/assets" "$dir/build.log"
    else
      vrindla_fail "the build failed (cmake --build $dir); see $dir/build.log, or try a clean build: rm -r $dir" "$dir/build.log"
    fi
    return 1
  fi
}

# Reads the build's output and says what is happening: compiling (cmake's percentage)
# and the asset pipeline's "progress: KIND N/M" lines. The stages overlap (the build runs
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
      \[*/*\]\ Building*|\[*/*\]\ Linking*)  # ninja: [done/all]
        kind=compiling
        text=${line%%]*}
        text="compiling ${text#[}" ;;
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
