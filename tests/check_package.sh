#!/usr/bin/env bash
# Builds the Debian package from the build folder and checks its control data,
# its file list, and that the packaged program starts.
#   check_package.sh BUILD_DIR
set -euo pipefail
build=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$out" >/dev/null
deb=$(ls "$out"/earthspin_*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for needed in fonts-noto-cjk libqt6widgets6 libqt6gui6 libqt6core6 libqt6charts6 libqt6svg6 libstdc++6; do
    grep -q "$needed" <<<"$depends" || { echo "missing dependency $needed" >&2; exit 1; }
done
[[ $(dpkg-deb -f "$deb" Package) == earthspin ]]
[[ $(dpkg-deb -f "$deb" Architecture) == amd64 ]]
files=$(dpkg-deb -c "$deb")
for f in ./usr/bin/earthspin ./usr/share/applications/org.earthspin.Earthspin.desktop \
         ./usr/share/metainfo/org.earthspin.Earthspin.metainfo.xml \
         ./usr/share/icons/hicolor/scalable/apps/org.earthspin.Earthspin.svg; do
    grep -q " $f\$" <<<"$files" || { echo "not in the package: $f" >&2; exit 1; }
done
# The packaged program starts and keeps running until it is stopped.
dpkg-deb -x "$deb" "$out/root"
set +e
QT_QPA_PLATFORM=offscreen timeout 3 "$out/root/usr/bin/earthspin" 2>/dev/null
status=$?
set -e
[[ $status -eq 124 ]] || { echo "the packaged program exited with $status" >&2; exit 1; }
echo "package $(basename "$deb") as expected"
