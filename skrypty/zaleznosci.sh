#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the Debian packages that building and running the program need, when any is missing:
#   skrypty/zaleznosci.sh [--wypisz] [--testy] [PAKIET]...
# --testy adds what the tests need (GoogleTest, ImageMagick for their photos, libheif's examples
# and HEVC encoder for their HEIC files, exiftool to read a gallery's metadata); further package
# names given as arguments are installed with them. --wypisz prints the names instead, one a line
# (debian/control's Build-Depends are checked against them).
set -euo pipefail
wypisz=false
if [ "${1:-}" = --wypisz ]; then
  shift
  wypisz=true
fi

pakiety=(
  cmake ninja-build g++ pkgconf
  qt6-base-dev qt6-translations-l10n libqt6svg6
  libjpeg-dev libexif-dev libheif-dev liblcms2-dev
)
testy=false
if [ "${1:-}" = --testy ]; then
  shift
  testy=true
  pakiety+=(libgtest-dev libgmock-dev imagemagick libheif-examples libimage-exiftool-perl)
fi
pakiety+=("$@")
if $wypisz; then
  printf '%s\n' "${pakiety[@]}"
  exit 0
fi

zainstalowany() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'; }
# From libheif 1.17 on (Debian 13) the HEVC encoder that makes the tests' HEIC files is a plug-in
# of its own, which libheif only recommends; in older releases it is inside libheif.
wtyczka=libheif-plugin-x265
potrzebna_wtyczka() {
  $testy && ! zainstalowany "$wtyczka" || return 1
  local wersja
  wersja="$(dpkg-query -W -f='${Version}' libheif1 2>/dev/null || true)"
  if [ -n "$wersja" ]; then
    dpkg --compare-versions "$wersja" ge 1.17
  else
    apt-cache show "$wtyczka" > /dev/null 2>&1
  fi
}

brakujace=()
for pakiet in "${pakiety[@]}"; do
  zainstalowany "$pakiet" || brakujace+=("$pakiet")
done
if [ ${#brakujace[@]} -eq 0 ] && ! potrzebna_wtyczka; then
  exit 0
fi

jako_root=()
if [ "$(id -u)" -ne 0 ]; then
  jako_root=(sudo)
fi
# Another install running at the same moment is waited for rather than failed on.
czekaj=(-o DPkg::Lock::Timeout=600)
"${jako_root[@]}" apt-get "${czekaj[@]}" update -q
if potrzebna_wtyczka; then
  brakujace+=("$wtyczka")
fi
echo "Instaluję: ${brakujace[*]}"
DEBIAN_FRONTEND=noninteractive "${jako_root[@]}" apt-get "${czekaj[@]}" install -y -q --no-install-recommends "${brakujace[@]}"
