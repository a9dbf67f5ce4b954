#!/usr/bin/env bash
# A command's whole process, `earthspin sweep --latitude 35`, against the floor
# of any Qt Core program (bench/cli_probe: an application object and one line
# printed), alternated in one run: medians of the wall time, and their ratio.
#   bench/cli_startup.sh [build-dir] [runs]
set -euo pipefail
build=${1:-build}
runs=${2:-41}
program="$build/app/earthspin"
probe="$build/bench/cli_probe"
# A display must not matter: a command never opens one.
unset DISPLAY WAYLAND_DISPLAY
export QT_QPA_PLATFORM=nonexistent-plugin
declare -A ms
elapsed() {
    local start=$EPOCHREALTIME
    "$@" >/dev/null
    awk -v a="$start" -v b="$EPOCHREALTIME" 'BEGIN { printf "%.3f", (b - a) * 1000 }'
}
"$program" sweep --latitude 35 >/dev/null  # warm the caches once
for ((i = 0; i < runs; ++i)); do
    ms[sweep]+="$(elapsed "$program" sweep --latitude 35) "
    ms[probe]+="$(elapsed "$probe") "
done
median() { tr ' ' '\n' | grep -v '^$' | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
sweep=$(echo "${ms[sweep]}" | median)
probe=$(echo "${ms[probe]}" | median)
printf 'earthspin sweep --latitude 35  median %8s ms\n' "$sweep"
printf 'minimal Qt Core program        median %8s ms\n' "$probe"
awk -v a="$sweep" -v b="$probe" 'BEGIN { printf "sweep/probe: time ratio %.2f (target at most 1.5)\n", a / b }'
