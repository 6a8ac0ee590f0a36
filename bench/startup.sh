#!/usr/bin/env bash
# Start-up time, memory and idle CPU of the real game in a real window.
#
# Runs build/vrindla under a private Xvfb with SDL's software renderer, a few
# times over, and prints for each run and for the median:
#   - time to the first presented frame, as the game reports it and as seen
#     from outside (launch until that log line arrives),
#   - peak resident memory (VmHWM) 10 s after launch,
#   - share of one core used between 10 s and 20 s, when the demo screen has
#     long stopped moving and the game should be doing next to nothing.
#
# Usage: bench/startup.sh [--binary PATH] [--runs N] [--screen WxH]
set -euo pipefail
export LC_ALL=C  # EPOCHREALTIME must use a '.' separator

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
binary="$repo/build/vrindla"
runs=3
screen=1920x1080
first_frame_timeout_s=20
idle_from_s=10
idle_to_s=20

usage() {
  sed -n '2,12p' "${BASH_SOURCE[0]}" | sed 's/^# \{0,1\}//'
}

die() {
  echo "startup.sh: $*" >&2
  exit 1
}

while [[ $# -gt 0 ]]; do
  case "$1" in
    --binary) [[ $# -ge 2 ]] || die "--binary needs a path"; binary=$2; shift 2 ;;
    --runs) [[ $# -ge 2 && $2 =~ ^[1-9][0-9]*$ ]] || die "--runs needs a positive whole number"; runs=$2; shift 2 ;;
    --screen) [[ $# -ge 2 && $2 =~ ^[1-9][0-9]*x[1-9][0-9]*$ ]] || die "--screen needs WxH, e.g. 1920x1080"; screen=$2; shift 2 ;;
    -h|--help) usage; exit 0 ;;
    *) die "unknown option $1 (try --help)" ;;
  esac
done

command -v Xvfb >/dev/null || die "Xvfb not found; install the xvfb package"
[[ -f $binary && -x $binary ]] || die "game binary not found or not executable: $binary (build it with: cmake --build build -j2 --target vrindla assets)"
binary=$(cd "$(dirname "$binary")" && pwd)/$(basename "$binary")
clk_tck=$(getconf CLK_TCK)
# The game gets a process group of its own, so that it and anything it starts
# can be stopped together. Not being a group leader, setsid execs in place and
# the game keeps the pid we see.
setsid=$(command -v setsid || true)

work=$(mktemp -d "${TMPDIR:-/tmp}/vrindla-startup.XXXXXX")
xvfb_pid=""
game_pid=""

stop_game() {
  [[ -n $game_pid ]] || return 0
  if kill -0 "$game_pid" 2>/dev/null; then
    kill -TERM "$game_pid" 2>/dev/null || true  # SDL turns this into a quit event
    for _ in $(seq 50); do
      kill -0 "$game_pid" 2>/dev/null || break
      sleep 0.1
    done
    kill -KILL "$game_pid" 2>/dev/null || true
  fi
  # Anything the game left behind would hold its stdout pipe open.
  if [[ -n $setsid ]]; then kill -KILL -- "-$game_pid" 2>/dev/null || true; fi
  wait "$game_pid" 2>/dev/null || true
  game_pid=""
}

cleanup() {
  stop_game
  if [[ -n $xvfb_pid ]]; then
    kill -TERM "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=""
  fi
  rm -rf "$work"
}
trap cleanup EXIT
trap 'echo "startup.sh: interrupted" >&2; exit 130' INT TERM HUP

# Microseconds since the epoch, without forking.
now_us() {
  local t=$EPOCHREALTIME
  echo "${t/./}"
}

# ---- a private X server on the first free display from :97 on ----
start_xvfb() {
  local n sock log
  for ((n = 97; n < 160; n++)); do
    [[ -e /tmp/.X$n-lock || -e /tmp/.X11-unix/X$n ]] && continue
    log="$work/xvfb.log"
    Xvfb ":$n" -screen 0 "${screen}x24" -nolisten tcp >"$log" 2>&1 &
    xvfb_pid=$!
    sock=/tmp/.X11-unix/X$n
    for _ in $(seq 100); do
      if ! kill -0 "$xvfb_pid" 2>/dev/null; then
        break  # lost a race for this display, or Xvfb cannot start at all
      fi
      if [[ -S $sock ]] && { ! command -v xdpyinfo >/dev/null || xdpyinfo -display ":$n" >/dev/null 2>&1; }; then
        display=":$n"
        return 0
      fi
      sleep 0.05
    done
    kill -TERM "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=""
    if grep -qi "server is already active\|could not create lock" "$log"; then
      continue
    fi
    die "Xvfb failed to start on :$n: $(tail -n 5 "$log")"
  done
  die "no free X display between :97 and :159"
}

# ---- figures from /proc ----
cpu_ticks() {
  local stat rest
  stat=$(<"/proc/$1/stat")
  rest=${stat##*) }  # the command name may hold spaces or parentheses
  local -a f
  read -r -a f <<<"$rest"
  echo $((f[11] + f[12]))  # utime + stime, fields 14 and 15
}

peak_rss_kib() {
  awk '/^VmHWM:/ { print $2 }' "/proc/$1/status"
}

sleep_until_us() {
  local left=$(($1 - $(now_us)))
  ((left > 0)) && sleep "$(printf '%d.%06d' $((left / 1000000)) $((left % 1000000)))"
  return 0
}

game_failed() {
  local why=$1
  echo "startup.sh: run $run: $why" >&2
  echo "--- game stdout ---" >&2
  cut -d' ' -f2- "$run_dir/stdout" >&2 || true
  echo "--- game stderr ---" >&2
  cat "$run_dir/stderr" >&2 || true
  exit 1
}

# One run; sets the r_* results.
measure_run() {
  run_dir="$work/run$run"
  mkdir -p "$run_dir/data"
  : >"$run_dir/stdout"

  local t0 line stamp deadline
  t0=$(now_us)
  # Each stdout line gets the moment it arrived, so polling speed does not
  # leak into the outside figure.
  DISPLAY=$display SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy \
    $setsid "$binary" --seed 1 --data-dir "$run_dir/data" \
    > >(while IFS= read -r line; do echo "${EPOCHREALTIME/./} $line"; done >"$run_dir/stdout") \
    2>"$run_dir/stderr" &
  game_pid=$!

  deadline=$((t0 + first_frame_timeout_s * 1000000))
  line=""
  while :; do
    line=$(grep -m1 ' First frame presented after [0-9]* ms$' "$run_dir/stdout" || true)
    [[ -n $line ]] && break
    kill -0 "$game_pid" 2>/dev/null || { wait "$game_pid" && rc=0 || rc=$?; game_pid=""; game_failed "the game exited (code $rc) before presenting a frame"; }
    (($(now_us) < deadline)) || game_failed "no 'First frame presented' line within ${first_frame_timeout_s} s"
    sleep 0.02
  done
  stamp=${line%% *}
  r_own_ms=${line##* after }
  r_own_ms=${r_own_ms% ms}
  r_wall_ms=$(awk -v a="$stamp" -v b="$t0" 'BEGIN { printf "%.1f", (a - b) / 1000 }')

  sleep_until_us $((t0 + idle_from_s * 1000000))
  kill -0 "$game_pid" 2>/dev/null || game_failed "the game exited before ${idle_from_s} s"
  local ticks_a ticks_b ta tb rss
  ta=$(now_us); ticks_a=$(cpu_ticks "$game_pid")
  rss=$(peak_rss_kib "$game_pid")
  r_rss_mib=$(awk -v k="$rss" 'BEGIN { printf "%.1f", k / 1024 }')

  sleep_until_us $((t0 + idle_to_s * 1000000))
  kill -0 "$game_pid" 2>/dev/null || game_failed "the game exited before ${idle_to_s} s"
  tb=$(now_us); ticks_b=$(cpu_ticks "$game_pid")
  r_cpu_pct=$(awk -v d=$((ticks_b - ticks_a)) -v hz="$clk_tck" -v us=$((tb - ta)) \
    'BEGIN { printf "%.2f", 100 * (d / hz) / (us / 1e6) }')

  stop_game
  if [[ -s $run_dir/stderr ]]; then
    notes+=("run $run, game stderr: $(tr '\n' ' ' <"$run_dir/stderr" | cut -c1-300)")
  fi
}

# median DECIMALS VALUE...
median() {
  local decimals=$1
  shift
  printf '%s\n' "$@" | sort -g | awk -v f="%.${decimals}f" '{ v[NR] = $1 } END {
    printf f, (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

start_xvfb
echo "vrindla start-up: $binary"
echo "Xvfb $display ${screen}x24, SDL_RENDER_DRIVER=software, SDL_AUDIODRIVER=dummy, $runs run(s)"
echo

row() { printf '%-7s %14s %14s %14s %16s\n' "$@"; }
row "run" "frame, own ms" "frame, wall ms" "peak RSS MiB" "idle CPU % core"
row "---" "-------------" "--------------" "------------" "---------------"
own=() wall=() rssv=() cpu=() notes=()
for ((run = 1; run <= runs; run++)); do
  measure_run
  own+=("$r_own_ms") wall+=("$r_wall_ms") rssv+=("$r_rss_mib") cpu+=("$r_cpu_pct")
  row "$run" "$r_own_ms" "$r_wall_ms" "$r_rss_mib" "$r_cpu_pct"
done
row "median" "$(median 0 "${own[@]}")" "$(median 1 "${wall[@]}")" "$(median 1 "${rssv[@]}")" \
  "$(median 2 "${cpu[@]}")"
echo
for note in "${notes[@]}"; do echo "$note"; done
echo "RSS is VmHWM at ${idle_from_s} s; CPU is utime+stime from ${idle_from_s} s to ${idle_to_s} s over wall time."
