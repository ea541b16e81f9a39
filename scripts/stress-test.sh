#!/usr/bin/env bash
# Runs the whole test suite as on a busy two-core machine, three times in a row: the suite is
# pinned to two cores while four busy processes spin on the same two cores. Every test is meant
# to pass here. The busy processes end with the script (and after STRESS_LIMIT at the latest,
# should the script itself be killed). Extra arguments go to ctest, as with scripts/test.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${STRESS_ROUNDS:-3}
limit=${STRESS_LIMIT:-4h}

# The first two cores this process may run on.
two_cores() {
  local allowed part low high core
  local -a parts chosen=()
  allowed=$(awk '/^Cpus_allowed_list/ {print $2}' /proc/self/status)
  IFS=, read -ra parts <<<"$allowed"
  for part in "${parts[@]}"; do
    low=${part%-*}
    high=${part#*-}
    for ((core = low; core <= high && ${#chosen[@]} < 2; core++)); do chosen+=("$core"); done
  done
  (IFS=,; echo "${chosen[*]}")
}

bash scripts/setup.sh --tests
bash scripts/build.sh   # on every core: only the tests run on two
cores=$(two_cores)

busy=()
stop_busy() {
  for pid in "${busy[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${busy[@]}"; do wait "$pid" 2>/dev/null || true; done
  busy=()
}
trap stop_busy EXIT
for _ in 1 2 3 4; do
  taskset -c "$cores" timeout "$limit" bash -c 'while :; do :; done' &
  busy+=("$!")
done

echo "Suite pinned to cores $cores beside ${#busy[@]} busy processes, $rounds rounds."
for ((round = 1; round <= rounds; round++)); do
  echo "=== Round $round of $rounds ==="
  if ! taskset -c "$cores" bash scripts/test.sh "$@"; then
    echo "*** Round $round failed under load. ***" >&2
    exit 1
  fi
done
echo "All $rounds rounds passed under load."
