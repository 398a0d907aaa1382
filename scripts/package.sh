#!/usr/bin/env bash
# Builds the Debian package of Korvela (CPack) in a Release tree of its own:
#   scripts/package.sh            -> build-package/korvela_<version>_amd64.deb
#   scripts/package.sh BUILD_DIR  -> the same from a tree already configured
#                                    (scripts/test.sh packages its own build)
# then checks it: its file list, the desktop entry (desktop-file-validate), the
# AppStream metainfo (appstreamcli validate --no-net), and the unpacked program
# (dpkg -x into a temporary root) answering --version. Install it with
#   sudo apt-get install ./build-package/korvela_<version>_amd64.deb
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
if [ $# -gt 0 ] && [ -f "$1/CMakeCache.txt" ]; then
  build=$(cd "$1" && pwd)
else
  build=${1:-$here/build-package}
  "$here/scripts/setup.sh" "$build" -DCMAKE_BUILD_TYPE=Release -DKORVELA_TESTS=OFF -DKORVELA_GENERATORS=OFF
fi
cmake --build "$build" --target korvela -- -j"$(nproc)" >"$build/package-build.log" 2>&1 \
  || { grep -v '^\[' "$build/package-build.log" >&2; exit 2; }
(cd "$build" && cpack -G DEB >"$build/cpack.log" 2>&1) || { cat "$build/cpack.log" >&2; exit 2; }
deb=$(ls "$build"/korvela_*_amd64.deb | head -1)
echo "package: $deb"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
status=0
check() {  # description command...
  local what=$1; shift
  if "$@" >"$scratch/out" 2>&1; then
    echo "PASS $what"
  else
    echo "FAIL $what"; sed 's/^/    /' "$scratch/out"; status=1
  fi
}
dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./|/|' | sort >"$scratch/files"
for f in /usr/bin/korvela /usr/share/applications/korvela.desktop \
         /usr/share/metainfo/es.velmora.korvela.metainfo.xml /usr/share/man/man1/korvela.1 \
         /usr/share/icons/hicolor/scalable/apps/korvela.svg \
         /usr/share/icons/hicolor/16x16/apps/korvela.png /usr/share/icons/hicolor/256x256/apps/korvela.png; do
  check "the package holds $f" grep -qx "$f" "$scratch/files"
done
check "the package depends on Qt and the fonts" sh -c "dpkg-deb -f '$deb' Depends | grep -q libqt6widgets6 && dpkg-deb -f '$deb' Depends | grep -q fonts-dejavu-core"
dpkg -x "$deb" "$scratch/root"
check "desktop entry" desktop-file-validate "$scratch/root/usr/share/applications/korvela.desktop"
check "AppStream metainfo" appstreamcli validate --no-net --explain \
  "$scratch/root/usr/share/metainfo/es.velmora.korvela.metainfo.xml"
check "manual page" sh -c "man -l '$scratch/root/usr/share/man/man1/korvela.1' >/dev/null 2>&1 || groff -man -Tutf8 '$scratch/root/usr/share/man/man1/korvela.1' >/dev/null"
check "the unpacked korvela --version" sh -c "env -u DISPLAY -u QT_QPA_PLATFORM '$scratch/root/usr/bin/korvela' --version | grep -q '^Korvela '"
check "the unpacked program reads nothing from the source tree" sh -c "cd / && env -u DISPLAY QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR='$scratch' '$scratch/root/usr/bin/korvela' --export '$scratch/f.svg' --lesson 13 && grep -q '<svg' '$scratch/f.svg'"
exit "$status"
