#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian source and binary packages from debian/ with dpkg-buildpackage, as Debian
# builds its own (the hardening flags of dpkg-buildflags, dh_strip), in a copy of the files git
# knows, so the working tree gains no build folder and the source package holds only the
# project's files. Here every compiler warning is an error and the tests are left out: the test
# command has run them already (a plain dpkg-buildpackage -us -uc runs them). Prints the path of
# the binary package; the others lie beside it.
#   bash skrypty/pakiet.sh [KATALOG]   (default build-pakiet)
set -euo pipefail
cd "$(dirname "$0")/.."
katalog="$(realpath -m "${1:-build-pakiet}")"
bash skrypty/zaleznosci.sh build-essential debhelper dpkg-dev file git >&2
git rev-parse --git-dir > /dev/null || { echo "pakiet.sh: needs a git checkout" >&2; exit 1; }
rm -rf "$katalog"
mkdir -p "$katalog/kadrel"
git ls-files -z --cached --others --exclude-standard \
  | while IFS= read -r -d '' plik; do [ -e "$plik" ] && printf '%s\0' "$plik"; done \
  | tar --null -T - -cf - | tar -C "$katalog/kadrel" -xf -
(cd "$katalog/kadrel" \
  && DEB_BUILD_OPTIONS="nocheck ${DEB_BUILD_OPTIONS:-}" DEB_BUILD_PROFILES=nocheck DEB_CXXFLAGS_APPEND=-Werror dpkg-buildpackage -us -uc >&2)
wersja="$(dpkg-parsechangelog -l debian/changelog -S Version)"
realpath "$katalog/kadrel_${wersja}_$(dpkg --print-architecture).deb"
