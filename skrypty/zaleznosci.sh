#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the Debian packages that building and running the program need, when any is missing:
#   skrypty/zaleznosci.sh [--testy] [PAKIET]...
# --testy adds what the tests need (GoogleTest, ImageMagick for their photos, libheif's examples
# for their HEIC files, exiftool to read a gallery's metadata); further package
# names given as arguments are installed with them.
set -euo pipefail

pakiety=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-translations-l10n libqt6svg6
  libjpeg62-turbo-dev libexif-dev libheif-dev liblcms2-dev
  libavformat-dev libavcodec-dev libswscale-dev libswresample-dev libavutil-dev
)
if [ "${1:-}" = --testy ]; then
  shift
  pakiety+=(libgtest-dev libgmock-dev imagemagick libheif-examples libimage-exiftool-perl)
fi
pakiety+=("$@")

brakujace=()
for pakiet in "${pakiety[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$pakiet" 2>/dev/null | grep -q 'install ok installed'; then
    brakujace+=("$pakiet")
  fi
done
[ ${#brakujace[@]} -eq 0 ] && exit 0

jako_root=()
if [ "$(id -u)" -ne 0 ]; then
  jako_root=(sudo)
fi
echo "Instaluję: ${brakujace[*]}"
# Another install running at the same moment is waited for rather than failed on.
czekaj=(-o DPkg::Lock::Timeout=600)
"${jako_root[@]}" apt-get "${czekaj[@]}" update -q
DEBIAN_FRONTEND=noninteractive "${jako_root[@]}" apt-get "${czekaj[@]}" install -y -q --no-install-recommends "${brakujace[@]}"
