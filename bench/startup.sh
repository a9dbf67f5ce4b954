#!/usr/bin/env bash
# Start-up of earthspin against an empty QMainWindow, a window with one
# Japanese label and the same Designer form without the calculator (the
# toolkit's floor for this window), alternated in one run:
# medians of the time to the first paint and of the peak memory.
# "front" is the calculator as earthspin starts it, a Qt Core program opening
# the window from a module; "earth" the same window linked into the program.
# Then the guide (F1) and the chart, each from the request to its first paint
# once the calculator is up, against the calculator's own start-up.
#   bench/startup.sh [build-dir] [runs]
set -euo pipefail
build=${1:-build}
runs=${2:-21}
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
probe="$build/bench/startup_probe"
front="$build/bench/startup_front"
kinds="empty label form earth front guide chart"
declare -A ms kb
for ((i = 0; i < runs; ++i)); do
    for kind in $kinds; do
        if [[ $kind == front ]]; then command=("$front"); else command=("$probe" "$kind"); fi
        read -r t _ m _ < <("${command[@]}" 2>/dev/null)
        ms[$kind]+="$t "
        kb[$kind]+="$m "
    done
done
median() { tr ' ' '\n' | grep -v '^$' | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
for kind in $kinds; do
    printf '%-6s median %8s ms  %8s kB peak\n' "$kind" \
        "$(echo "${ms[$kind]}" | median)" "$(echo "${kb[$kind]}" | median)"
done
compare() {
    local a=$1 b=$2
    awk -v e="$(echo "${ms[$a]}" | median)" -v m="$(echo "${ms[$b]}" | median)" \
        -v ek="$(echo "${kb[$a]}" | median)" -v mk="$(echo "${kb[$b]}" | median)" -v a="$a" -v b="$b" \
        'BEGIN { printf "%s/%s: time ratio %.2f, memory difference %.1f MB\n", a, b, e / m, (ek - mk) / 1024 }'
}
compare front earth
compare earth form
compare earth empty
compare earth label
compare form label
compare guide earth
compare chart earth
