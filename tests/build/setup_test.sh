#!/usr/bin/env bash
# The package check of ./play and ./test as a fresh, a half-installed and a fully installed
# machine see it, and as one where apt-get fails: stand-in dpkg-query, apt-get, sudo and id
# come first on PATH, so this runs anywhere and changes nothing.
#   setup_test.sh SOURCE_DIR
set -uo pipefail
source_dir=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin"

# dpkg-query -W -f=FORMAT PKG...: like the real one, it reports the packages it knows and
# exits 1 when it has never heard of one of them.
cat >"$work/bin/dpkg-query" <<'EOF'
#!/usr/bin/env bash
rc=0
for p in "$@"; do
  case $p in -*) continue ;; esac
  line=$(grep ":$p\$" "$FAKE_STATE" 2>/dev/null | tail -n 1)
  if [ -n "$line" ]; then printf '%s ' "$line"; else echo "dpkg-query: no packages found matching $p" >&2; rc=1; fi
done
exit $rc
EOF
# apt-get: records each call; FAKE_APT_FAIL=update|install makes that step fail as a
# held lock or a lost network does. A successful install marks the packages installed.
cat >"$work/bin/apt-get" <<'EOF'
#!/usr/bin/env bash
echo "apt-get $*" >>"$FAKE_CALLS"
verb="" pkgs=() skip=0
for a in "$@"; do
  if [ $skip -eq 1 ]; then skip=0; continue; fi
  case $a in -o) skip=1 ;; -*) ;; update|install) verb=$a ;; *) pkgs+=("$a") ;; esac
done
[ "$verb" != install ] || echo "packages: ${pkgs[*]}" >>"$FAKE_CALLS"
if [ "${FAKE_APT_FAIL:-}" = "$verb" ]; then
  echo "E: Could not get lock /var/lib/dpkg/lock-frontend. It is held by process 4242 (apt)" >&2
  exit 100
fi
if [ "$verb" = install ]; then
  for a in "${pkgs[@]}"; do echo "installed:$a" >>"$FAKE_STATE"; done
fi
exit 0
EOF
cat >"$work/bin/sudo" <<'EOF'
#!/usr/bin/env bash
echo "sudo $1" >>"$FAKE_CALLS"
exec "$@"
EOF
cat >"$work/bin/id" <<'EOF'
#!/usr/bin/env bash
[ "${1:-}" = -u ] && { echo "$FAKE_UID"; exit 0; }
exec /usr/bin/id "$@"
EOF
chmod +x "$work/bin/"*

packages=$(source "$source_dir/tools/setup.sh" && echo "${packages[*]}")
read -r -a all <<<"$packages"
failures=0
fail() { echo "setup test, $case_name: $*" >&2; failures=$((failures + 1)); }

# run_check NAME UID STATE-LINES...: the check as ./play runs it, under set -e.
run_check() {
  case_name=$1 uid=$2
  shift 2
  printf '%s\n' "$@" >"$work/state"
  : >"$work/calls"
  out=$(cd "$source_dir" && PATH="$work/bin:$PATH" FAKE_STATE="$work/state" FAKE_CALLS="$work/calls" \
        FAKE_UID=$uid FAKE_APT_FAIL="${apt_fail:-}" \
        bash -c 'set -euo pipefail; source tools/setup.sh; ! declare -F vrindla_stop_loudly >/dev/null || vrindla_stop_loudly play; vrindla_setup' 2>&1)
  rc=$?
  installed_args=$(grep -m1 '^packages: ' "$work/calls" | sed 's/^packages: //')
}

# A fresh machine: dpkg has never heard of any of them; not root, so through sudo.
apt_fail="" run_check fresh 1000
[ $rc -eq 0 ] || fail "exit status $rc: $out"
[ "$installed_args" = "${all[*]}" ] || fail "installed '$installed_args', not all of them"
grep -qx "vrindla: installing ${all[*]}" <<<"$out" || fail "did not say what it installs: $out"
grep -q '^sudo apt-get' "$work/calls" || fail "not through sudo: $(cat "$work/calls")"

# Half installed: some known and installed, one removed with its settings kept, the rest unknown.
half=()
for ((i = 0; i < ${#all[@]}; i += 2)); do half+=("installed:${all[i]}"); done
half+=("config-files:${all[1]}")
want=()
for ((i = 1; i < ${#all[@]}; i += 2)); do want+=("${all[i]}"); done
apt_fail="" run_check half-installed 0 "${half[@]}"
[ $rc -eq 0 ] || fail "exit status $rc: $out"
[ "$installed_args" = "${want[*]}" ] || fail "installed '$installed_args', wanted '${want[*]}'"
! grep -q '^sudo' "$work/calls" || fail "used sudo as root"

# Everything installed: not a word, no apt-get.
every=()
for p in "${all[@]}"; do every+=("installed:$p"); done
apt_fail="" run_check installed 1000 "${every[@]}"
[ $rc -eq 0 ] || fail "exit status $rc: $out"
[ -z "$out" ] || fail "said something: $out"
[ ! -s "$work/calls" ] || fail "called $(cat "$work/calls")"

# apt-get fails (a held lock): a line of its own saying what failed and what to try, then the log.
for step in update install; do
  apt_fail=$step run_check "apt-get $step fails" 1000
  [ $rc -ne 0 ] || fail "exit status 0"
  grep -q "^vrindla: could not .*(apt-get $step failed)" <<<"$out" || fail "no line naming the failure: $out"
  grep -q "Could not get lock" <<<"$out" || fail "the log's tail is not shown: $out"
  ! grep -q 'stopped:' <<<"$out" || fail "said it twice: $out"
done

# Not root and no sudo to be had.
rm "$work/bin/sudo"
apt_fail="" run_check "no sudo" 1000
[ $rc -ne 0 ] || fail "exit status 0"
grep -q "needs root, and sudo is not here" <<<"$out" || fail "no line saying so: $out"
[ ! -s "$work/calls" ] || fail "called $(cat "$work/calls")"

# The whole command on such a machine: ./play --version stops before building and says why.
: >"$work/state" >"$work/calls"
out=$(cd "$work" && PATH="$work/bin:$PATH" FAKE_STATE="$work/state" FAKE_CALLS="$work/calls" FAKE_UID=0 \
      FAKE_APT_FAIL=update "$source_dir/play" --version 2>&1)
rc=$?
case_name="./play --version"
[ $rc -ne 0 ] || fail "exit status 0"
grep -q '^vrindla: could not read the package lists' <<<"$out" || fail "did not say why: $out"

[ $failures -eq 0 ] || exit 1
echo "set-up checked on fresh, half-installed, installed and failing machines"
