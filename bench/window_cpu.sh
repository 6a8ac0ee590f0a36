#!/usr/bin/env bash
# The game's figures in a real window, side by side with a bare SDL program (the floor).
#
# Under a private Xvfb, in interleaved rounds (each round runs the floor, then every
# row once), measures:
#   - the floor: build/vrindla_bare_redraw, a bare SDL2 program that redraws its full
#     1920x1080 canvas every frame at 60 fps on the software renderer and shows it
#     scaled, with nothing of the game in it: its share of a core and its first paint;
#   - each animated screen and each still screen: the game (default renderer choice)
#     playing a play of bench/plays/ (or a recorded one) at 60 frames a second, measured
#     from the play's `shot` on: its share of a core (all threads, from the scheduler's
#     nanoseconds) as a ratio of the floor's in the same round;
#   - the game's first paint (start to its first presented frame) against the floor's;
#   - its peak resident memory over every recorded play (tests/scripts/ and bench/plays/)
#     joined into one script and played once, in one process and one window, each play
#     from a fresh start of the game (the script's start-over) on its own display and
#     data folder, not paced: the highest figure and the screen and play it was reached on
#     (row `memory`, after the rounds);
#   - the first build: a fresh clone of the repository's HEAD built and started to its
#     first presented frame by `./play` on two cores (`taskset -c 0,1`, with the packages
#     installed), in wall-clock seconds (row `build`, last; it wants those two cores to
#     itself);
# and prints one table: each row's median over the rounds with the spread (lowest to
# highest), and the load of the machine while it ran. A benchmark, not a test.
#
# Usage: bench/window_cpu.sh [--rounds N] [--seconds S] [--screen WxH] [--rows a,b,...,memory,build]
#        [--build-cores 0,1]
set -euo pipefail
export LC_ALL=C

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
game="$repo/build/vrindla"
bare="$repo/build/vrindla_bare_redraw"
rounds=5
seconds=10
screen=1920x1080
# name|play|what the table calls it|goal: ratio of the floor at most
all_rows=(
  "balloons|tests/scripts/balloons_16x9.script|balloons rising (recorded play)|1.0"
  "boats|bench/plays/boats.script|tournament boats, the water swinging|1.0"
  "list_drag|bench/plays/list_drag.script|exercise list dragged to and fro|1.0"
  "reader|bench/plays/reader_pages.script|story reader, a page turned every 1.5 s|1.0"
  "idle_menu|bench/plays/idle_menu.script|main menu left alone|0.1%"
  "idle_settings|bench/plays/idle_settings.script|settings screen left alone|0.1%"
  "idle_list|bench/plays/idle_list.script|exercise list left alone (drifting)|0.1%"
  "idle_book|bench/plays/idle_book.script|record book left alone (drifting)|0.1%"
)
rows_wanted=""
build_cores=0,1

die() { echo "window_cpu.sh: $*" >&2; exit 1; }
while [[ $# -gt 0 ]]; do
  case "$1" in
    --rounds) [[ $# -ge 2 && $2 =~ ^[1-9][0-9]*$ ]] || die "--rounds needs a positive whole number"; rounds=$2; shift 2 ;;
    --seconds) [[ $# -ge 2 && $2 =~ ^[1-9][0-9]*$ ]] || die "--seconds needs a positive whole number"; seconds=$2; shift 2 ;;
    --screen) [[ $# -ge 2 && $2 =~ ^[1-9][0-9]*x[1-9][0-9]*$ ]] || die "--screen needs WxH"; screen=$2; shift 2 ;;
    --build-cores) [[ $# -ge 2 && $2 =~ ^[0-9]+(,[0-9]+)*$ ]] || die "--build-cores needs a list like 0,1"; build_cores=$2; shift 2 ;;
    --rows) [[ $# -ge 2 ]] || die "--rows needs names"; rows_wanted=",$2,"; shift 2 ;;
    -h|--help) sed -n '2,27p' "${BASH_SOURCE[0]}" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) die "unknown option $1 (try --help)" ;;
  esac
done
[[ -x $game && -x $bare ]] || die "build first (./test builds $game and $bare)"
command -v Xvfb >/dev/null || die "Xvfb not found; install the xvfb package"
rows=()
for row in "${all_rows[@]}"; do
  [[ -z $rows_wanted || $rows_wanted == *",${row%%|*},"* ]] && rows+=("$row")
done
memory_row=0 build_row=0
[[ -z $rows_wanted || $rows_wanted == *",memory,"* ]] && memory_row=1
[[ -z $rows_wanted || $rows_wanted == *",build,"* ]] && build_row=1
[[ ${#rows[@]} -gt 0 || $memory_row == 1 || $build_row == 1 ]] || die "no such rows: $rows_wanted"
[[ ${#rows[@]} -gt 0 ]] || rounds=0

work=$(mktemp -d)
xvfb_pid="" child=""
cleanup() {
  [[ -n $child ]] && kill -TERM "$child" 2>/dev/null && wait "$child" 2>/dev/null || true
  [[ -n $xvfb_pid ]] && kill -TERM "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display itself and says which once it takes connections: two runs
# started together (or a test suite's own Xvfb) never share one.
Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 200); do
  [[ -s $work/display ]] && break
  kill -0 "$xvfb_pid" 2>/dev/null || break
  sleep 0.05
done
n=$(tr -dc 0-9 <"$work/display")
[[ -n $n ]] || die "no X display could be started: $(tail -n 3 "$work/xvfb.log")"
# A play that taps a link would open a browser on the display, whose window then takes
# the focus from the game's: links go nowhere here.
export DISPLAY=":$n" SDL_AUDIODRIVER=dummy BROWSER=true

# Nanoseconds on a CPU of every thread of process $1.
cpu_ns() {
  local sum=0 t a rest
  for t in /proc/"$1"/task/*/schedstat; do
    read -r a rest <"$t" 2>/dev/null || continue
    sum=$((sum + a))
  done
  echo "$sum"
}
# Share of one core (percent) used by process $1 over the next $seconds.
measure() {
  local t0 c0 t1 c1
  t0=${EPOCHREALTIME/./}; c0=$(cpu_ns "$1")
  sleep "$seconds"
  t1=${EPOCHREALTIME/./}; c1=$(cpu_ns "$1")
  awk -v c=$((c1 - c0)) -v us=$((t1 - t0)) 'BEGIN { printf "%.3f", c / 1000 / us * 100 }'
}
wait_for() {  # wait_for FILE PATTERN TENTHS
  for _ in $(seq "$3"); do grep -q "$2" "$1" && return 0; sleep 0.1; done
  return 1
}
stop_child() { kill -TERM "$child" 2>/dev/null || true; wait "$child" 2>/dev/null || true; child=""; }
first_paint() { grep -m1 -o "First frame presented after [0-9]* ms" "$1" | grep -o "[0-9]*" | head -1; }

declare -A cpu ratio
floor_cpu=() floor_paint=() game_paint=()
load_start=$(cut -d' ' -f1-3 /proc/loadavg)
for ((r = 1; r <= rounds; r++)); do
  "$bare" $((seconds + 4)) >"$work/bare.log" 2>&1 &
  child=$!
  sleep 2
  b=$(measure "$child")
  stop_child
  floor_cpu+=("$b")
  floor_paint+=("$(first_paint "$work/bare.log")")
  line="round $r: floor ${b}%"
  for row in "${rows[@]}"; do
    IFS='|' read -r name play label goal <<<"$row"
    rm -rf "$work/data" "$work/shots"
    mkdir -p "$work/shots"
    (cd "$work/shots" && exec env VRINDLA_SCRIPT_REALTIME=1 "$game" --seed 1 --data-dir "$work/data" --script "$repo/$play") \
      >"$work/game.log" 2>&1 &
    child=$!
    if [[ $name == balloons ]]; then
      wait_for "$work/game.log" "Screen: procvicovani_playroom" 900 || die "$name: the play never reached its screen: $(tail -n 3 "$work/game.log")"
    else
      wait_for "$work/game.log" "Screenshot: " 1800 || die "$name: the play never reached its shot: $(tail -n 3 "$work/game.log")"
    fi
    sleep 1.5  # the screen's fade-in
    g=$(measure "$child")
    stop_child
    [[ $name == idle_menu ]] && game_paint+=("$(first_paint "$work/game.log")")
    cpu[$name]+="$g " ratio[$name]+="$(awk -v g="$g" -v b="$b" 'BEGIN { printf "%.3f", (b > 0 ? g / b : 0) }') "
    line+=", $name ${g}%"
  done
  echo "$line" >&2
done

# Every recorded play joined into one script: each from a fresh start of the game on its
# display (by its name's shape) and its own data folder (profiles_restart goes on from
# profiles' folder, as its test runs it); a play's quit is left out and its last wait,
# where the benchmark plays idle for minutes, cut to 10 s.
joined_plays() {
  local f name display folder
  for f in "$repo"/tests/scripts/*.script "$repo"/bench/plays/*.script; do
    name=$(basename "$f" .script)
    case $name in *_4x3) display=1440x1080 ;; *_2x1) display=2160x1080 ;; *) display=1920x1080 ;; esac
    folder=data/$name
    [[ $name == profiles_restart_16x9 ]] && folder=data/profiles_16x9
    echo "start-over $display $folder   # $name"
    awk '{ sub(/#.*/, "") } NF && $1 != "quit" { line[++n] = $0 }
         END { for (k = 1; k <= n; k++) {
                 split(line[k], w, " ")
                 if (k == n && w[1] == "wait" && w[2] > 600) line[k] = "wait 600"
                 print line[k] } }' "$f"
  done
}
memory_line=""
if [[ $memory_row == 1 ]]; then
  rm -rf "$work/data" "$work/shots"
  mkdir -p "$work/shots"
  joined_plays >"$work/every_play.script"
  plays=$(grep -c '^start-over' "$work/every_play.script")
  start_s=$SECONDS
  (cd "$work/shots" && exec env VRINDLA_MEMORY_LOG=1 "$game" --seed 1 --display 1920x1080 --data-dir "$work/data/first" \
    --script "$work/every_play.script") >"$work/memory.log" 2>&1 || die "the joined plays failed: $(tail -n 3 "$work/memory.log")"
  # The peak only grows: the last rise names its screen; the play is the last start-over before it.
  peak=$(grep -o 'Memory: highest [0-9.]* MiB' "$work/memory.log" | grep -o '[0-9.]*' | tail -1)
  where=$(awk '/Starting over:/ { n = split($NF, p, "/"); play = p[n] }
               /Memory: peak/ { sub(/.*on screen /, ""); sub(/,.*/, ""); at = $0 " (" play ")" }
               END { print at }' "$work/memory.log")
  [[ -n $peak ]] || die "the joined plays wrote no memory figure: $(tail -n 3 "$work/memory.log")"
  memory_line="| peak resident memory, the $plays recorded plays one after another in one process ($((SECONDS - start_s)) s) | $peak MiB, on $where | – | – | ≤ 80 MiB |"
  echo "every play in one process: $peak MiB on $where" >&2
fi

# A fresh clone of HEAD, built and started to its first frame on two cores. The play only
# quits, so the time is the build's and the start's.
build_line=""
if [[ $build_row == 1 ]]; then
  git -C "$repo" rev-parse --verify -q HEAD >/dev/null || die "build: $repo is not a git checkout"
  git clone -q "$repo" "$work/clone" || die "build: the clone failed"
  printf 'wait 1\nquit\n' >"$work/quit.script"
  build_load=$(cut -d' ' -f1-3 /proc/loadavg)
  t0=${EPOCHREALTIME/./}
  (cd "$work/clone" && exec taskset -c "$build_cores" ./play --seed 1 --data-dir "$work/build_data" --script "$work/quit.script") \
    >"$work/build.log" 2>&1 || die "build: ./play failed in the clone: $(tail -n 5 "$work/build.log")"
  t1=${EPOCHREALTIME/./}
  build_load_end=$(cut -d' ' -f1-3 /proc/loadavg)
  took=$(awk -v us=$((t1 - t0)) 'BEGIN { printf "%.0f", us / 1e6 }')
  build_line="| fresh clone of $(git -C "$repo" rev-parse --short HEAD) to its first frame, cores $build_cores (load $build_load at the start, $build_load_end at the end) | $took s | – | – | ≤ 60 s |"
  echo "fresh clone to first frame on cores $build_cores: $took s" >&2
fi
load_end=$(cut -d' ' -f1-3 /proc/loadavg)

median() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
spread() {  # spread FORMAT VALUE...: lowest–highest
  local f=$1; shift
  printf '%s\n' "$@" | sort -g | awk -v f="$f" 'NR == 1 { lo = $1 } { hi = $1 } END { printf f "–" f, lo, hi }'
}
fmt() { awk -v v="$1" -v f="$2" 'BEGIN { printf f, v }'; }

echo "Xvfb ${screen}, ${rounds} interleaved round(s) of ${seconds} s, load average $load_start at the start, $load_end at the end"
echo
echo "| Row | share of a core | × the floor | spread of ×, ${rounds} rounds | goal |"
echo "|---|---|---|---|---|"
if [[ $rounds -gt 0 ]]; then
  echo "| the floor: bare SDL program redrawing its full canvas | $(fmt "$(median "${floor_cpu[@]}")" %.1f) % | 1 | – | – |"
fi
for row in "${rows[@]}"; do
  IFS='|' read -r name play label goal <<<"$row"
  read -r -a c <<<"${cpu[$name]}"
  read -r -a x <<<"${ratio[$name]}"
  if [[ $goal == *% ]]; then
    echo "| $label | $(fmt "$(median "${c[@]}")" %.2f) % | $(fmt "$(median "${x[@]}")" %.3f) | $(spread %.3f "${x[@]}") (share $(spread %.2f "${c[@]}") %) | ≤ $goal of a core |"
  else
    echo "| $label | $(fmt "$(median "${c[@]}")" %.1f) % | $(fmt "$(median "${x[@]}")" %.2f) | $(spread %.2f "${x[@]}") | ≤ $goal× |"
  fi
done
if [[ ${#game_paint[@]} -gt 0 ]]; then
  pr=()
  for ((k = 0; k < ${#game_paint[@]}; k++)); do
    pr+=("$(awk -v g="${game_paint[$k]}" -v b="${floor_paint[$k]}" 'BEGIN { printf "%.3f", (b > 0 ? g / b : 0) }')")
  done
  echo "| first paint: game $(median "${game_paint[@]}") ms, floor $(median "${floor_paint[@]}") ms | – | $(fmt "$(median "${pr[@]}")" %.2f) | $(spread %.2f "${pr[@]}") | ≤ 0.5× |"
fi
if [[ -n $memory_line ]]; then echo "$memory_line"; fi
if [[ -n $build_line ]]; then echo "$build_line"; fi
