#!/usr/bin/env bash
# Builds the Debian package from the build folder and checks its control data,
# its file list, that the packaged program starts and runs a command, and,
# given lintian, that lintian finds no error in it.
#   check_package.sh BUILD_DIR [LINTIAN]
set -euo pipefail
build=$1
lintian=${2:-}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$out" >/dev/null
deb=$(ls "$out"/earthspin_*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for needed in fonts-noto-cjk qt6-translations-l10n libqt6widgets6 libqt6gui6 libqt6core6 libqt6charts6 libqt6svg6 libstdc++6; do
    grep -q "$needed" <<<"$depends" || { echo "missing dependency $needed" >&2; exit 1; }
done
[[ $(dpkg-deb -f "$deb" Package) == earthspin ]]
[[ $(dpkg-deb -f "$deb" Architecture) == amd64 ]]
files=$(dpkg-deb -c "$deb")
for f in ./usr/bin/earthspin ./usr/share/applications/org.earthspin.Earthspin.desktop \
         ./usr/share/metainfo/org.earthspin.Earthspin.metainfo.xml \
         ./usr/share/icons/hicolor/scalable/apps/org.earthspin.Earthspin.svg \
         ./usr/libexec/earthspin/earthspin-window.so \
         ./usr/share/earthspin/translations/earthspin_ja.qm \
         ./usr/share/man/man1/earthspin.1.gz \
         ./usr/share/doc/earthspin/copyright ./usr/share/doc/earthspin/changelog.gz; do
    grep -q " $f\$" <<<"$files" || { echo "not in the package: $f" >&2; exit 1; }
done
# The packaged program starts and keeps running until it is stopped.
dpkg-deb -x "$deb" "$out/root"
set +e
QT_QPA_PLATFORM=offscreen timeout 3 "$out/root/usr/bin/earthspin" 2>/dev/null
status=$?
set -e
[[ $status -eq 124 ]] || { echo "the packaged program exited with $status" >&2; exit 1; }
# A command runs where there is no display, and the help finds its translation.
lines=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=nonexistent-plugin \
        "$out/root/usr/bin/earthspin" sweep --latitude 35 | wc -l)
[[ $lines -eq 246 ]] || { echo "the packaged sweep printed $lines lines" >&2; exit 1; }
LC_ALL=ja_JP.UTF-8 "$out/root/usr/bin/earthspin" --help | grep -q '^使い方: earthspin' ||
    { echo "the packaged help is not in Japanese under ja_JP" >&2; exit 1; }
zcat "$out/root/usr/share/man/man1/earthspin.1.gz" | grep -q '^\.TH EARTHSPIN 1' ||
    { echo "the manual page is not earthspin(1)" >&2; exit 1; }
if [[ -n $lintian ]]; then
    set +e
    report=$("$lintian" --fail-on error --tag-display-limit 0 "$deb" 2>&1)
    status=$?
    set -e
    grep -v '^running with root' <<<"$report" || true
    [[ $status -eq 0 ]] || { echo "lintian found errors in the package" >&2; exit 1; }
fi
echo "package $(basename "$deb") as expected"
