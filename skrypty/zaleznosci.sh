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
  libavformat-dev libavcodec-dev libswscale-dev libswresample-dev libavutil-dev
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
# Plug-ins that newer releases (Debian 13) keep in packages of their own and older ones hold
# inside the library: Qt's SVG plug-ins, which draw the window's icon, and, for the tests,
# libheif's HEVC encoder, which makes their HEIC files. Installed where the release has them.
wtyczki=(qt6-svg-plugins)
if $testy; then
  wtyczki+=(libheif-plugin-x265)
fi
brakujace_wtyczki() {
  local wtyczka
  for wtyczka in "${wtyczki[@]}"; do
    if ! zainstalowany "$wtyczka" && apt-cache show "$wtyczka" > /dev/null 2>&1; then
      echo "$wtyczka"
    fi
  done
}

brakujace=()
for pakiet in "${pakiety[@]}"; do
  zainstalowany "$pakiet" || brakujace+=("$pakiet")
done
if [ ${#brakujace[@]} -eq 0 ] && [ -z "$(brakujace_wtyczki)" ]; then
  exit 0
fi

jako_root=()
if [ "$(id -u)" -ne 0 ]; then
  jako_root=(sudo)
fi
# Another install running at the same moment is waited for rather than failed on.
czekaj=(-o DPkg::Lock::Timeout=600)
"${jako_root[@]}" apt-get "${czekaj[@]}" update -q
mapfile -t -O "${#brakujace[@]}" brakujace < <(brakujace_wtyczki)
echo "Instaluję: ${brakujace[*]}"
DEBIAN_FRONTEND=noninteractive "${jako_root[@]}" apt-get "${czekaj[@]}" install -y -q --no-install-recommends "${brakujace[@]}"
