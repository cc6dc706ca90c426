#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A HEIC photo's decode against a JPEG's of the same picture and size:
#   bash bench/heic.sh [POWTORZEN]
# The pictures are the distinct wallpapers of Debian's mate-backgrounds (as bench/uruchom.sh
# takes them), each encoded once as JPEG and once as HEIC at quality 90.
set -euo pipefail
cd "$(dirname "$0")/.."
powtorzen="${1:-5}"
bash skrypty/zaleznosci.sh --testy
bash skrypty/zbuduj.sh build-bench -DKADREL_TESTY=OFF -DKADREL_BENCH=ON -DCMAKE_BUILD_TYPE=Release >/dev/null
robocze="$PWD/bench/zdjecia"
if [ ! -d "$robocze/deb" ]; then
  mkdir -p "$robocze/deb"
  (cd "$robocze/deb" && apt-get download mate-backgrounds >/dev/null 2>&1 && dpkg -x mate-backgrounds_*.deb rozpakowane)
fi
mapfile -t zdjecia < <(find "$robocze/deb/rozpakowane" -iname '*.jpg' | sort)
build-bench/bench/kadrel-bench-heic "$powtorzen" "${zdjecia[@]}"
