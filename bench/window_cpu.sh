#!/usr/bin/env bash
# CPU and memory of an animated screen in a real window, against a bare SDL program.
#
# Under a private Xvfb, runs in turn, for several rounds:
#   - build/vrindla_bare_redraw: a bare SDL2 program that redraws a full 1920x1080
#     canvas every frame at 60 fps on the software renderer and shows it scaled;
#   - the game with its default renderer choice, playing the recorded balloon play
#     (tests/scripts/balloons_16x9.script) at 60 frames a second: measured once the
#     balloon screen is up;
# and prints each one's share of a core over the same stretch, the game's peak
# resident memory, and the median ratio game / bare program. A benchmark, not a test.
#
# Usage: bench/window_cpu.sh [--rounds N] [--seconds S] [--screen WxH]
set -euo pipefail
export LC_ALL=C

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
game="$repo/build/vrindla"
bare="$repo/build/vrindla_bare_redraw"
play="$repo/tests/scripts/balloons_16x9.script"
rounds=3
seconds=15
screen=1920x1080

die() { echo "window_cpu.sh: $*" >&2; exit 1; }
while [[ $# -gt 0 ]]; do
  case "$1" in
    --rounds) [[ $# -ge 2 && $2 =~ ^[1-9][0-9]*$ ]] || die "--rounds needs a positive whole number"; rounds=$2; shift 2 ;;
    --seconds) [[ $# -ge 2 && $2 =~ ^[1-9][0-9]*$ ]] || die "--seconds needs a positive whole number"; seconds=$2; shift 2 ;;
    --screen) [[ $# -ge 2 && $2 =~ ^[1-9][0-9]*x[1-9][0-9]*$ ]] || die "--screen needs WxH"; screen=$2; shift 2 ;;
    -h|--help) sed -n '2,13p' "${BASH_SOURCE[0]}" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) die "unknown option $1 (try --help)" ;;
  esac
done
[[ -x $game && -x $bare ]] || die "build first (./test builds $game and $bare)"
command -v Xvfb >/dev/null || die "Xvfb not found; install the xvfb package"

work=$(mktemp -d)
xvfb_pid="" child=""
cleanup() {
  [[ -n $child ]] && kill -TERM "$child" 2>/dev/null && wait "$child" 2>/dev/null || true
  [[ -n $xvfb_pid ]] && kill -TERM "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

for ((n = 97; n < 160; n++)); do
  [[ -e /tmp/.X$n-lock || -e /tmp/.X11-unix/X$n ]] && continue
  Xvfb ":$n" -screen 0 "${screen}x24" -nolisten tcp >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do [[ -S /tmp/.X11-unix/X$n ]] && break; sleep 0.05; done
  [[ -S /tmp/.X11-unix/X$n ]] && break
  kill -TERM "$xvfb_pid" 2>/dev/null || true; xvfb_pid=""
done
[[ -n $xvfb_pid ]] || die "no X display could be started"
export DISPLAY=":$n" SDL_AUDIODRIVER=dummy
clk_tck=$(getconf CLK_TCK)

cpu_ticks() {
  local stat rest
  stat=$(<"/proc/$1/stat")
  rest=${stat##*) }
  local -a f
  read -r -a f <<<"$rest"
  echo $((f[11] + f[12]))
}
# Share of one core (percent) used by process $1 over the next $seconds.
measure() {
  local t0 c0 t1 c1
  t0=${EPOCHREALTIME/./}; c0=$(cpu_ticks "$1")
  sleep "$seconds"
  t1=${EPOCHREALTIME/./}; c1=$(cpu_ticks "$1")
  awk -v c=$((c1 - c0)) -v hz="$clk_tck" -v us=$((t1 - t0)) 'BEGIN { printf "%.1f", c / hz / (us / 1e6) * 100 }'
}

bare_runs=() game_runs=() ratios=() peaks=()
for ((r = 1; r <= rounds; r++)); do
  "$bare" $((seconds + 5)) &
  child=$!
  sleep 2
  bare_cpu=$(measure "$child")
  kill -TERM "$child" 2>/dev/null || true; wait "$child" 2>/dev/null || true; child=""

  rm -rf "$work/data"
  VRINDLA_SCRIPT_REALTIME=1 "$game" --seed 1 --data-dir "$work/data" --script "$play" >"$work/game.log" 2>&1 &
  child=$!
  for _ in $(seq 600); do grep -q "Screen: procvicovani_playroom" "$work/game.log" && break; sleep 0.1; done
  grep -q "Screen: procvicovani_playroom" "$work/game.log" || die "the game never reached the balloon screen: $(tail -n 5 "$work/game.log")"
  sleep 2  # the screen's fade-in
  game_cpu=$(measure "$child")
  peak=$(awk '/^VmHWM:/ { printf "%.0f", $2 / 1024 }' "/proc/$child/status")
  kill -TERM "$child" 2>/dev/null || true; wait "$child" 2>/dev/null || true; child=""
  renderer=$(grep -m1 -o "renderer [a-z]* ([^)]*)" "$work/game.log" || echo "renderer ?")

  ratio=$(awk -v g="$game_cpu" -v b="$bare_cpu" 'BEGIN { printf "%.2f", (b > 0 ? g / b : 0) }')
  echo "round $r: bare ${bare_cpu}% of a core, balloons ${game_cpu}% (${peak} MiB peak), ratio $ratio; $renderer"
  bare_runs+=("$bare_cpu") game_runs+=("$game_cpu") ratios+=("$ratio") peaks+=("$peak")
done
median() { printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
echo "median: bare $(median "${bare_runs[@]}")%, balloons $(median "${game_runs[@]}")%, peak $(median "${peaks[@]}") MiB, ratio $(median "${ratios[@]}") (Xvfb ${screen}, ${rounds} round(s) of ${seconds} s)"
