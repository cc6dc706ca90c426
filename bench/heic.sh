#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A HEIC photo's decode against a JPEG's of the same picture and size, and a tiled HEIC photo on
# the cores a run leaves idle:
#   bash bench/heic.sh [POWTORZEN]
# The pictures are the distinct wallpapers of Debian's mate-backgrounds (from bench/zdjecia.sh),
# each encoded once as JPEG and twice as HEIC. The tiled photo is one of them at 4032 x 3024 cut
# into tiles of 512 x 512 as phones write them (kadrel-bench-siatka).
set -euo pipefail
cd "$(dirname "$0")/.."
powtorzen="${1:-5}"
bash skrypty/zaleznosci.sh --testy time bc
bash skrypty/zbuduj.sh build-bench -DKADREL_TESTY=OFF -DKADREL_BENCH=ON -DCMAKE_BUILD_TYPE=Release >/dev/null
source bench/zdjecia.sh
mapfile -t zdjecia < <(find "$robocze/deb/rozpakowane" -path '*/mate/*' -iname '*.jpg' | sort)
build-bench/bench/kadrel-bench-heic "$powtorzen" "${zdjecia[@]}"

wyniki=$(mktemp -d)
trap 'rm -rf "$wyniki"' EXIT
export XDG_CACHE_HOME="$wyniki/pamiec"
convert "$(find "$robocze/deb/rozpakowane" -name 'Kleiber_by_Lukas_Baubkus.jpg' | head -n 1)" -resize '4032x3024!' \
  -quality 92 "$wyniki/zrodlo.jpg"
build-bench/bench/kadrel-bench-siatka "$wyniki/zrodlo.jpg" "$wyniki/kafelki.heic" >/dev/null
echo
echo "| libheif's threads for the tiles of one 4032 x 3024 photo (48 tiles) | whole path, 1 photo (ms) |"
echo "|---|---|"
build-bench/bench/kadrel-bench-heic --siatka "$powtorzen" "$wyniki/kafelki.heic" | awk '{printf "| %d | %d |\n", $1, $2}'
# Folders of 1 and 3 such photos, all cores (the idle ones lent to the tiles) against as many
# workers as photos (none idle to lend); median of POWTORZEN runs, by turns.
rdzenie=$(nproc)
echo
echo "| run of a folder of tiled photos, $rdzenie cores | all cores (s) | --watki = photos (s) | ratio |"
echo "|---|---|---|---|"
for n in 1 3; do
  mkdir -p "$wyniki/f$n"
  for ((i = 1; i <= n; i++)); do cp "$wyniki/kafelki.heic" "$wyniki/f$n/zdjecie$i.heic"; done
  a=""; b=""
  for ((p = 0; p < powtorzen; p++)); do
    for tryb in wszystkie tyle; do
      rm -rf "$XDG_CACHE_HOME" "$wyniki/g"
      opcje=(--heic --cel "$wyniki/g"); [ "$tryb" = tyle ] && opcje+=(--watki "$n")
      t0=$(date +%s.%N); build-bench/src/kadrel-cli "${opcje[@]}" "$wyniki/f$n" >/dev/null 2>&1; t1=$(date +%s.%N)
      if [ "$tryb" = wszystkie ]; then a+="$(echo "$t1 - $t0" | bc) "; else b+="$(echo "$t1 - $t0" | bc) "; fi
    done
  done
  ma=$(tr ' ' '\n' <<< "$a" | grep . | sort -g | awk '{t[NR] = $1} END {print t[int((NR + 1) / 2)]}')
  mb=$(tr ' ' '\n' <<< "$b" | grep . | sort -g | awk '{t[NR] = $1} END {print t[int((NR + 1) / 2)]}')
  awk -v n="$n" -v a="$ma" -v b="$mb" 'BEGIN {printf "| %d photo%s | %.3f | %.3f | %.2f |\n", n, (n > 1 ? "s" : ""), a, b, a / b}'
done
