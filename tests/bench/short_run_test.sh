#!/bin/sh
# Benchmarks on a league whose active rosters may hold one player, so that no game can be set up:
# each run falls short of what it was asked, says so on stderr and exits non-zero.
#   short_run_test.sh BUILD_FOLDER TEMPLATE_FOLDER
set -u
build=$1
template=$2
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT
cp -r "$template" "$work/short.lg" && cp "$template/../../injury.txt" "$work/" || exit 1
# league.dat: the active roster limit, a 16-bit number at byte 46.
printf '\001\000' | dd of="$work/short.lg/league.dat" bs=1 seek=46 conv=notrunc 2>/dev/null || exit 1

failed=0
# bench, its arguments, and what it must say.
while IFS='|' read -r bench args said; do
  # shellcheck disable=SC2086
  "$build/$bench" "$work/short.lg" $args >"$work/out" 2>"$work/err"
  rc=$?
  if [ $rc -eq 0 ]; then
    echo "$bench $args: exited 0 on a run that fell short"; failed=1
  elif ! grep -q "$said" "$work/err"; then
    echo "$bench $args: exited $rc without saying \"$said\"; stderr was:"; cat "$work/err"; failed=1
  fi
done <<'TABLE'
bench_game|5 --logs off|0 games played of the 5 asked
bench_game|5 season --logs off|0 games played of the 5 asked
bench_season||The regular season stopped on day
bench_site|--games 5|of the 5 games asked
TABLE
exit $failed
