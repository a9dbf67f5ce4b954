#!/usr/bin/env bash
# Start-up of earthspin against an empty QMainWindow, alternated in one run:
# medians of the time to the first paint and of the peak memory.
#   bench/startup.sh [build-dir] [runs]
set -euo pipefail
build=${1:-build}
runs=${2:-21}
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
probe="$build/bench/startup_probe"
declare -A ms kb
for ((i = 0; i < runs; ++i)); do
    for kind in empty earth; do
        read -r t _ m _ < <("$probe" "$kind" 2>/dev/null)
        ms[$kind]+="$t "
        kb[$kind]+="$m "
    done
done
median() { tr ' ' '\n' | grep -v '^$' | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
for kind in empty earth; do
    printf '%-6s median %8s ms  %8s kB peak\n' "$kind" \
        "$(echo "${ms[$kind]}" | median)" "$(echo "${kb[$kind]}" | median)"
done
e=$(echo "${ms[earth]}" | median); m=$(echo "${ms[empty]}" | median)
ek=$(echo "${kb[earth]}" | median); mk=$(echo "${kb[empty]}" | median)
awk -v e="$e" -v m="$m" -v ek="$ek" -v mk="$mk" \
    'BEGIN { printf "time ratio earth/empty %.2f, memory difference %.1f MB\n", e / m, (ek - mk) / 1024 }'
