#!/usr/bin/env bash
# The README's set-up on a fresh Debian 12 machine: builds a minimal Debian 12 root with
# mmdebstrap from this machine's own apt sources, puts a clean clone of the repository's HEAD in
# it (uncommitted changes stay out), and runs there what a new user runs:
#   1. the run command, `bash scripts/run.sh`, typed in a Music folder: its install step first,
#      then the whole command again in a network namespace with only loopback, on an X server of
#      this script's own, until the program's first window (the splash) shows in the folder the
#      command was typed in; the program is then ended;
#   2. the test command, `bash scripts/test.sh`, three times in a row.
# Each round's result is printed at the end; the exit status is 0 only when every step passed.
# Needs root (mmdebstrap, chroot, mounts). Not part of CI: it downloads a root and builds twice.
#   bash scripts/fresh-root-test.sh [ARGUMENT...]    (the arguments go to scripts/test.sh)
# FRESH_ROOT=DIR builds the root there (default: a new folder under /var/tmp), FRESH_KEEP=1
# keeps it afterwards, FRESH_ROUNDS=N runs the test command N times, FRESH_LOGS=DIR keeps the
# logs, the program's screenshot and what a failed journey kept there.
set -euo pipefail
checkout=$(cd "$(dirname "$0")/.." && pwd)
[ "$(id -u)" -eq 0 ] || { echo "fresh-root-test.sh needs root: mmdebstrap, chroot and mounts" >&2; exit 1; }

# Every mount below lives in a mount namespace of this run's own, so none can outlive it or
# reach the machine's own /dev or /proc, even when the run is killed before its clean-up.
if [ -z "${FRESH_INSIDE:-}" ]; then
  FRESH_INSIDE=1 exec unshare -m --propagation private bash "$0" "$@"
fi

rounds=${FRESH_ROUNDS:-3}
logs=${FRESH_LOGS:-$(mktemp -d /var/tmp/tunewell-fresh-logs.XXXXXX)}
root=${FRESH_ROOT:-$(mktemp -d /var/tmp/tunewell-fresh-root.XXXXXX)}
mkdir -p "$logs"
if [ -n "$(ls -A "$root" 2>/dev/null)" ]; then
  echo "$root is not empty: a fresh root needs an empty folder" >&2
  exit 1
fi

mounted=()
program=
display_server=
network=
clean_up() {
  local status=$? index
  for pid in "$program" "$display_server" "$network"; do
    [ -z "$pid" ] || { kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null || true; }
  done
  for ((index = ${#mounted[@]} - 1; index >= 0; index--)); do
    umount -R "${mounted[index]}" 2>/dev/null || umount -R -l "${mounted[index]}"
  done
  if [ -n "${FRESH_KEEP:-}" ]; then
    echo "the root stays in $root"
  elif grep -q " $root/" /proc/self/mountinfo; then
    echo "something is still mounted below $root: it stays" >&2
  else
    rm -rf --one-file-system "$root"
  fi
  echo "logs in $logs"
  exit "$status"
}
trap clean_up EXIT
trap 'exit 130' INT TERM

mount_in_root() {  # mount_in_root TARGET MOUNT-ARGUMENT...
  local target=$root$1
  mkdir -p "$target"
  mount "${@:2}" "$target"
  mounted+=("$target")
}

# The machine's own apt sources, so that no host is named here.
sources=()
for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
  [ -f "$file" ] && grep -q '^[^#[:space:]]' "$file" && sources+=("$file")
done
[ ${#sources[@]} -gt 0 ] || { echo "no apt sources in /etc/apt" >&2; exit 1; }

if ! command -v mmdebstrap >/dev/null; then
  apt-get update -q
  DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends mmdebstrap
fi

echo "== building a Debian 12 root in $root from ${sources[*]}"
mmdebstrap --variant=apt bookworm "$root" "${sources[@]}" >"$logs/mmdebstrap.log" 2>&1 ||
  { tail -n 20 "$logs/mmdebstrap.log" >&2; exit 1; }
# What an installed machine has and a bare root lacks: a hosts file (the journey mounts its own
# over it). Packages start no services inside the root, where nothing would ever stop them.
printf '127.0.0.1\tlocalhost\n127.0.1.1\t%s\n::1\tlocalhost ip6-localhost ip6-loopback\n' \
  "$(cat "$root/etc/hostname")" >"$root/etc/hosts"
printf '#!/bin/sh\nexit 101\n' >"$root/usr/sbin/policy-rc.d"
chmod 755 "$root/usr/sbin/policy-rc.d"

# The root is a mount point of its own, as / is on a machine: the tests' `unshare -m` makes every
# mount below / private, which a plain folder refuses.
mount_in_root / --bind "$root"
mount_in_root /proc -t proc proc
mount_in_root /sys --rbind /sys
mount_in_root /dev --rbind /dev
mount_in_root /dev/shm -t tmpfs -o mode=1777 shm
mount_in_root /tmp -t tmpfs -o mode=1777 tmp
mount_in_root /run -t tmpfs -o mode=755 run
install -d -m 1777 "$root/run/lock"
install -d -m 700 "$root/run/user/0"

commit=$(git -C "$checkout" rev-parse HEAD)
echo "== a clean clone of $commit"
git clone --quiet --no-hardlinks "$checkout" "$root/root/tunewell"
git -C "$root/root/tunewell" checkout --quiet --detach "$commit"
mkdir -p "$root/root/Music"

# in_root COMMAND...: runs COMMAND in the root as a fresh login of root would.
in_root() {
  chroot "$root" /usr/bin/env -i HOME=/root LANG=C.UTF-8 TERM="${TERM:-dumb}" \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin "$@"
}

# 1. The run command. Its install step needs the package source; the program itself must reach
# nothing, so the whole command then runs again in a network namespace of its own (its install
# step finds everything there) with this script's X server, until its first window shows.
echo "== the run command's install step"
in_root bash -c 'cd /root/Music && bash /root/tunewell/scripts/setup.sh' >"$logs/run-setup.log" 2>&1 ||
  { tail -n 30 "$logs/run-setup.log" >&2; exit 1; }

echo "== the run command, from /root/Music, until the program's first window"
# The X server, the program and the tools that look at the screen share a network namespace of
# their own (the program reaches the server through its abstract socket), held open by a
# sleeping process; the server's lock and socket files go to a /tmp of this run's own, so that no
# other X server on the machine can take them away.
unshare -n sleep infinity &
network=$!
until [ "$(readlink "/proc/$network/ns/net")" != "$(readlink /proc/self/ns/net)" ]; do sleep 0.1; done
in_network() { nsenter -t "$network" -n "$@"; }
in_network ip link set lo up
mount -t tmpfs -o mode=1777 x11 /tmp
mounted+=(/tmp)
nsenter -t "$network" -n Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x1024x24 3>"$logs/display" 2>"$logs/xvfb.log" &
display_server=$!
for _ in $(seq 150); do [ -s "$logs/display" ] && break; sleep 0.2; done
[ -s "$logs/display" ] || { echo "Xvfb did not start: $(cat "$logs/xvfb.log")" >&2; exit 1; }
display=:$(head -n1 "$logs/display")
nsenter -t "$network" -n chroot "$root" /usr/bin/env -i HOME=/root LANG=C.UTF-8 DISPLAY="$display" XDG_RUNTIME_DIR=/run/user/0 \
  PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
  bash -c 'cd /root/Music && exec bash /root/tunewell/scripts/run.sh' >"$logs/run.log" 2>&1 &
program=$!
first_window_shown() {
  [ -n "$(in_network env DISPLAY="$display" timeout 10 xdotool search --onlyvisible --name '^TUNEWELL$' 2>/dev/null)" ]
}
# The command builds the program first: the bound only guards against a hang.
deadline=$((SECONDS + ${FRESH_RUN_LIMIT:-7200}))
run_result="no window of the program showed"
while ((SECONDS < deadline)) && kill -0 "$program" 2>/dev/null; do
  if first_window_shown; then
    run_result="passed"
    break
  fi
  sleep 1
done
if [ "$run_result" = passed ]; then
  in_network env DISPLAY="$display" timeout 20 import -window root "$logs/run.png" 2>/dev/null || true
  folder=$(readlink "/proc/$program/cwd")
  [ "$folder" = "$root/root/Music" ] || run_result="the program started in ${folder#"$root"}, not in /root/Music"
fi
for pid in "$program" "$display_server" "$network"; do kill "$pid" 2>/dev/null && { wait "$pid" 2>/dev/null || true; }; done
program= display_server= network=
umount /tmp && unset 'mounted[-1]'
echo "run command: $run_result (output in $logs/run.log, screenshot $logs/run.png)"
[ "$run_result" = passed ] || tail -n 30 "$logs/run.log" >&2

# 2. The test command, again and again on the same root.
results=()
failed=0
[ "$run_result" = passed ] || failed=1
for ((round = 1; round <= rounds; round++)); do
  echo "== the test command, round $round of $rounds"
  status=0
  in_root bash -c 'cd /root/tunewell && bash scripts/test.sh "$@"' test "$@" >"$logs/test-$round.log" 2>&1 || status=$?
  summary=$(grep -E 'tests passed|No tests were found' "$logs/test-$round.log" | tail -n1)
  results+=("round $round: exit $status, ${summary:-no summary from ctest}")
  echo "${results[-1]}"
  if [ "$status" -ne 0 ]; then
    failed=1
    grep -A 40 'The following tests FAILED' "$logs/test-$round.log" || tail -n 30 "$logs/test-$round.log"
    # What a failed journey keeps (its screenshots and the program's output) lives in the root's
    # /tmp, which goes with the root.
    for kept in "$root"/tmp/tunewell-journey.*; do
      [ -d "$kept" ] && mv "$kept" "$logs/round-$round-${kept##*/}"
    done
  fi
done

echo "== fresh Debian 12 root, clean clone of $commit"
echo "run command: $run_result"
printf '%s\n' "${results[@]}"
exit "$failed"
