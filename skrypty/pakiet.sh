#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian package the way Debian builds its own: with the hardening flags of
# dpkg-buildflags, every compiler warning an error, no tests. Prints the package's path.
#   bash skrypty/pakiet.sh [KATALOG_BUDOWY]   (default build-pakiet)
set -euo pipefail
cd "$(dirname "$0")/.."
katalog="${1:-build-pakiet}"
bash skrypty/zaleznosci.sh dpkg-dev file >&2
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cmake -S . -B "$katalog" -G Ninja -DCMAKE_BUILD_TYPE=None -DKADREL_TESTY=OFF -DKADREL_WERROR=ON \
  -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" > /dev/null
cmake --build "$katalog" >&2
rm -f "$katalog"/kadrel_*.deb
(cd "$katalog" && cpack -G DEB > /dev/null)
realpath "$katalog"/kadrel_*.deb
