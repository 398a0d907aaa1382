#!/usr/bin/env bash
# Builds the Debian package of Korvela (CPack) in a Release tree of its own:
#   scripts/package.sh            -> build-package/korvela_<version>-<revision>_amd64.deb
#   scripts/package.sh BUILD_DIR  -> the same from a tree already configured
#                                    (scripts/test.sh packages its own build)
# then checks it: its file list and dependencies, the desktop entry
# (desktop-file-validate), the AppStream metainfo (appstreamcli validate
# --no-net), the manual page and the changelog (gzip -9n, the changelog's
# version the package's), lintian (its errors fail, its warnings are shown) and
# the unpacked program (dpkg -x into a temporary root) answering --version.
# Install it with
#   sudo apt-get install ./build-package/korvela_<version>-<revision>_amd64.deb
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
if [ $# -gt 0 ] && [ -f "$1/CMakeCache.txt" ]; then
  build=$(cd "$1" && pwd)
else
  build=${1:-$here/build-package}
  "$here/scripts/setup.sh" "$build" -DCMAKE_BUILD_TYPE=Release -DKORVELA_TESTS=OFF -DKORVELA_GENERATORS=OFF
fi
if ! command -v lintian >/dev/null; then
  echo "Installing: lintian"
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq --no-install-recommends lintian >/dev/null
fi
cmake --build "$build" --target korvela korvela_package_docs -- -j"$(nproc)" >"$build/package-build.log" 2>&1 \
  || { grep -v '^\[' "$build/package-build.log" >&2; exit 2; }
rm -f "$build"/korvela_*_amd64.deb  # else a package of an earlier version could be the one checked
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
         /usr/share/metainfo/es.velmora.korvela.metainfo.xml /usr/share/man/man1/korvela.1.gz \
         /usr/share/doc/korvela/copyright /usr/share/doc/korvela/changelog.Debian.gz \
         /usr/share/icons/hicolor/scalable/apps/korvela.svg \
         /usr/share/icons/hicolor/16x16/apps/korvela.png /usr/share/icons/hicolor/256x256/apps/korvela.png; do
  check "the package holds $f" grep -qx "$f" "$scratch/files"
done
dpkg-deb -f "$deb" Depends | tr -d ' ' | tr ',' '\n' | sed 's/(.*//' >"$scratch/depends"
check "the package depends on Qt, giflib and libwebp (the animations), the fonts and Qt's translations" sh -c "
  for p in libqt6widgets6 libgif7 libwebp7 libwebpmux3 fonts-liberation2 fonts-comic-neue fonts-dejavu-core qt6-translations-l10n; do
    grep -qx \"\$p\" '$scratch/depends' || { echo \"no \$p in: \$(dpkg-deb -f '$deb' Depends)\"; exit 1; }
  done"
dpkg -x "$deb" "$scratch/root"
man="$scratch/root/usr/share/man/man1/korvela.1.gz"
changelog="$scratch/root/usr/share/doc/korvela/changelog.Debian.gz"
# gzip -9n of the uncompressed text gives the same bytes: no name, no time
# stamp in the header.
for gz in "$man" "$changelog"; do
  check "${gz#"$scratch/root"} is made by gzip -9n" sh -c "zcat '$gz' | gzip -9n | cmp - '$gz'"
done
check "desktop entry" desktop-file-validate "$scratch/root/usr/share/applications/korvela.desktop"
check "the class file's type: valid, and a .korvela file (or one with Korvela's header) is typed application/x-korvela" \
  "$here/tests/packaging/check_class_type.sh" "$scratch/root/usr/share" "$scratch/mime-check"
check "AppStream metainfo" appstreamcli validate --no-net --explain \
  "$scratch/root/usr/share/metainfo/es.velmora.korvela.metainfo.xml"
check "manual page (groff warns of nothing)" sh -c "zcat '$man' >'$scratch/korvela.1' &&
  groff -man -Tutf8 -ww -z '$scratch/korvela.1' 2>&1 | { ! grep .; }"
check "the changelog's latest entry is the package's version" sh -c "zcat '$changelog' >'$scratch/changelog' &&
  entry=\$(dpkg-parsechangelog -l '$scratch/changelog' -S Version) && package=\$(dpkg-deb -f '$deb' Version) &&
  { [ \"\$entry\" = \"\$package\" ] || { echo \"changelog \$entry, package \$package\"; exit 1; }; }"
# lintian exits 2 when it reports errors (--fail-on error), 1 when it could
# not run.
lintian_rc=0
lintian --tag-display-limit 0 --fail-on error "$deb" >"$scratch/lintian" 2>"$scratch/lintian.err" || lintian_rc=$?
if [ "$lintian_rc" -eq 0 ] && ! grep -q '^E: ' "$scratch/lintian"; then
  echo "PASS lintian (no errors)"
else
  echo "FAIL lintian"; status=1
  [ "$lintian_rc" -ne 1 ] || { grep -v 'root privileges' "$scratch/lintian.err" || true; } | sed 's/^/    /'
fi
sed 's/^/    /' "$scratch/lintian"
check "the unpacked korvela --version" sh -c "env -u DISPLAY -u QT_QPA_PLATFORM '$scratch/root/usr/bin/korvela' --version | grep -q '^Korvela '"
check "the unpacked program reads nothing from the source tree" sh -c "cd / && env -u DISPLAY QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR='$scratch' '$scratch/root/usr/bin/korvela' --export '$scratch/f.svg' --lesson 13 && grep -q '<svg' '$scratch/f.svg'"
exit "$status"
