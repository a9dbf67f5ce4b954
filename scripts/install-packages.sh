#!/usr/bin/env bash
# Installs the Debian packages listed in scripts/packages.txt that are missing
# (as root; otherwise it prints the apt-get line to run and fails). Nothing
# else: scripts/build.sh builds.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# ":arm64" packages are for scripts/test-arm64.sh's sysroot, not installed here.
mapfile -t packages < <(grep -v -E '^\s*(#|$)|:arm64\s*$' "$root/scripts/packages.txt")
missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done
if ((${#missing[@]} == 0)); then exit 0; fi

if [[ $(id -u) -ne 0 ]]; then
    echo "earthspin needs these Debian packages. Install them as root with:" >&2
    echo "  apt-get update && apt-get install -y ${missing[*]}" >&2
    exit 1
fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -q
apt-get install -y -q --no-install-recommends "${missing[@]}"
