#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the Debian packages the build, the program and the tests need, when any is missing;
# further package names given as arguments are installed with them.
set -euo pipefail

pakiety=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-translations-l10n
  libjpeg62-turbo-dev libexif-dev libheif-dev liblcms2-dev
  libheif-examples libimage-exiftool-perl
  libgtest-dev libgmock-dev
  imagemagick
  "$@"
)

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
