#!/bin/bash
# Measures this tree's benchmark against an older commit's, side by side on one core.
#
#   bench/compare.sh OLD_COMMIT [--rounds N] [--core C] -- BENCH [ARGS...]
#   e.g. bench/compare.sh HEAD~1 -- bench_game build/program/car2000.lg 1000 season --logs on
#
# Builds the older commit's benchmark in a worktree of its own (under ${TMPDIR:-/tmp}, kept for
# the next run) and this tree's in build/, then runs the two one after the other, N rounds each
# (3 by default), pinned to one core (the last by default), each in its own tree, so that a path
# relative to the tree (build/program/car2000.lg) names each one's own league. Prints every
# figure the benchmark gives in games/s, s or ms: the median of each side and the ratio of this
# tree's to the older one's (above 1 for a rate, below 1 for a time, is faster), with the load
# average before and after. Every run is preceded by a sync of the machine's file systems.
set -u
usage() { echo "usage: bench/compare.sh OLD_COMMIT [--rounds N] [--core C] -- BENCH [ARGS...]" >&2; exit 2; }
[ $# -ge 1 ] || usage
OLD=$1; shift
ROUNDS=3
CORE=$(( $(nproc) - 1 ))
while [ $# -gt 0 ] && [ "$1" != "--" ]; do
  case $1 in
    --rounds) ROUNDS=$2; shift 2 ;;
    --core) CORE=$2; shift 2 ;;
    *) usage ;;
  esac
done
[ "${1:-}" = "--" ] || usage
shift
[ $# -ge 1 ] || usage
BENCH=$1; shift

NEW_TREE=$(git rev-parse --show-toplevel) || exit 1
OLD_SHA=$(git -C "$NEW_TREE" rev-parse --short "$OLD^{commit}") || exit 1
OLD_TREE=${TMPDIR:-/tmp}/quav-compare-$OLD_SHA
CONFIGURE=(-G Ninja)
command -v ccache >/dev/null && CONFIGURE+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)

if [ ! -d "$OLD_TREE" ]; then
  git -C "$NEW_TREE" worktree add --detach "$OLD_TREE" "$OLD_SHA" >/dev/null 2>&1 || { echo "compare: no worktree for $OLD_SHA" >&2; exit 1; }
fi
for tree in "$OLD_TREE" "$NEW_TREE"; do
  [ -f "$tree/build/build.ninja" ] || cmake -S "$tree" -B "$tree/build" "${CONFIGURE[@]}" >/dev/null || exit 1
  if ! cmake --build "$tree/build" -j4 --target "$BENCH" program_folder >"$tree/build/compare-build.log" 2>&1; then
    # Trees older than the program folder's target build the benchmark alone.
    cmake --build "$tree/build" -j4 --target "$BENCH" >"$tree/build/compare-build.log" 2>&1 ||
      { echo "compare: $BENCH did not build in $tree (see $tree/build/compare-build.log)" >&2; exit 1; }
  fi
done

OUT=$(mktemp -d)
echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
for round in $(seq 1 "$ROUNDS"); do
  for side in old new; do
    tree=$OLD_TREE; [ $side = new ] && tree=$NEW_TREE
    # Each run starts with nothing of the one before left to write: a benchmark deletes its
    # scratch copy of the league when it ends, and until those deletions reach the disk the
    # file system steps over every inode they freed at each file made after them (some 30 s),
    # a cost that falls on whichever side does not flush the whole file system itself.
    sync
    (cd "$tree" && taskset -c "$CORE" "build/$BENCH" "$@" >"$OUT/$side.$round" 2>&1) ||
      { echo "compare: $side run $round failed:" >&2; tail -5 "$OUT/$side.$round" >&2; exit 1; }
  done
done
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
echo "$BENCH $*: $OLD_SHA against $(git -C "$NEW_TREE" rev-parse --short HEAD) (with its changes), $ROUNDS rounds on core $CORE"
python3 - "$OUT" "$ROUNDS" <<'PY'
import re, statistics, sys
out, rounds = sys.argv[1], int(sys.argv[2])
figure = re.compile(r'(-?[0-9]+(?:\.[0-9]+)?)\s*(games/s|ms|s)\b')
def figures(path):
    found = []
    for line in open(path, errors='replace'):
        for m in figure.finditer(line):
            # The words before the figure name it; the figures among them are left out, or one
            # line of several figures would name each differently in every run.
            name = re.sub(r'\s+', ' ', figure.sub('#', line[:m.start()])).strip()[-60:]
            found.append((f"{name} [{m.group(2)}]", float(m.group(1))))
    return found
def side(name):
    runs = [figures(f"{out}/{name}.{r}") for r in range(1, rounds + 1)]
    table = {}
    for run in runs:
        seen = {}
        for label, value in run:
            seen[label] = seen.get(label, 0) + 1
            table.setdefault((label, seen[label]), []).append(value)
    return table
old, new = side("old"), side("new")
print(f"{'figure':64} {'old':>10} {'new':>10} {'new/old':>8}")
for key in new:
    if key not in old: continue
    o, n = statistics.median(old[key]), statistics.median(new[key])
    ratio = f"{n / o:8.3f}" if o else "       -"
    print(f"{key[0]:64} {o:10.2f} {n:10.2f} {ratio}")
PY
rm -rf "$OUT"
