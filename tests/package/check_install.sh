#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks that the program, its
# menu entry, icons and metainfo land in the standard places.
#   check_install.sh BUILD_DIR
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
id=org.earthspin.Earthspin
for f in bin/earthspin share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
         share/icons/hicolor/scalable/apps/$id.svg share/icons/hicolor/48x48/apps/$id.png \
         share/icons/hicolor/256x256/apps/$id.png share/man/man1/earthspin.1.gz \
         share/doc/earthspin/copyright share/doc/earthspin/changelog.gz \
         share/earthspin/translations/earthspin_ja.qm libexec/earthspin/earthspin-window.so; do
    [[ -e "$prefix/$f" ]] || { echo "not installed: $f" >&2; exit 1; }
done
[[ -x "$prefix/bin/earthspin" ]] || { echo "earthspin is not executable" >&2; exit 1; }
# The installed program finds its translation and its window module beside it.
LC_ALL=ja_JP.UTF-8 "$prefix/bin/earthspin" --help | grep -q '^使い方: earthspin' ||
    { echo "the installed help is not in Japanese under ja_JP" >&2; exit 1; }
ulimit -c 0  # the window aborts without a platform: no core file
window=$(QT_QPA_PLATFORM=nonexistent-plugin "$prefix/bin/earthspin" 2>&1 || true)
grep -q 'nonexistent-plugin' <<<"$window" ||
    { echo "the installed program does not reach its window: $window" >&2; exit 1; }
desktop-file-validate "$prefix/share/applications/$id.desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" >/dev/null
echo "installed as expected"
