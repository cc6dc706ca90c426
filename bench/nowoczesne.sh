#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The modern pages against the default run on the bench's photos, and what each JPEG quality of
# their large images costs and saves:
#   bash bench/nowoczesne.sh [LICZBA_KOPII]      # POWTORZEN=5 by default
# The two runs go in turns, each time from a fresh record, and every figure is the best of its
# repetitions: the wall time and the CPU time (user + system) of the whole process.
set -euo pipefail
cd "$(dirname "$0")/.."
kopie="${1:-14}"
powtorzen="${POWTORZEN:-5}"

bash skrypty/zaleznosci.sh --testy time
rdzenie=$(nproc)
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DKADREL_TESTY=OFF -DKADREL_BENCH=ON >/dev/null
cmake --build build-bench -j "$(( rdzenie < 6 ? rdzenie : 6 ))" --target kadrel-cli kadrel-bench-jakosc >/dev/null

source bench/zdjecia.sh

kadrel=build-bench/src/kadrel-cli
wyniki=$(mktemp -d)
trap 'rm -rf "$wyniki"' EXIT

declare -A sciana procesor
przebiegi=("domyslny|" "nowoczesne|--strony-nowoczesne")
for ((p = 0; p < powtorzen; p++)); do
  for przebieg in "${przebiegi[@]}"; do
    IFS='|' read -r nazwa opcja <<< "$przebieg"
    rm -rf "$wyniki/galeria" "$wyniki/pamiec"
    t0=$(date +%s.%N)
    cpu=$(XDG_CACHE_HOME="$wyniki/pamiec" /usr/bin/time -f '%U %S' \
      "$kadrel" $opcja --cel "$wyniki/galeria" "$zdjecia" 2>&1 >/dev/null | tail -n 1 | awk '{print $1 + $2}')
    t1=$(date +%s.%N)
    s=$(echo "$t0 $t1" | awk '{print $2 - $1}')
    sciana[$nazwa]=$(echo "$s ${sciana[$nazwa]:-999999}" | awk '{print ($1 < $2 ? $1 : $2)}')
    procesor[$nazwa]=$(echo "$cpu ${procesor[$nazwa]:-999999}" | awk '{print ($1 < $2 ? $1 : $2)}')
  done
done

obrazy=$(find "$wyniki/galeria" -name 'duzy*_*' | wc -l)
echo "$(find "$zdjecia" -name '*.jpg' | wc -l) photos, $rdzenie cores, best of $powtorzen in turns"
echo
echo "| run | wall (s) | CPU (s) |"
echo "|---|---|---|"
for nazwa in domyslny nowoczesne; do
  case $nazwa in
    domyslny) opis="kadrel-cli, default" ;;
    nowoczesne) opis="kadrel-cli --strony-nowoczesne" ;;
  esac
  printf '| %s | %.3f | %.2f |\n' "$opis" "${sciana[$nazwa]}" "${procesor[$nazwa]}"
done
echo
echo "| target | wall | CPU | goal |"
echo "|---|---|---|---|"
awk -v s1="${sciana[domyslny]}" -v s2="${sciana[nowoczesne]}" -v c1="${procesor[domyslny]}" -v c2="${procesor[nowoczesne]}" \
  'BEGIN { printf "| modern / default | %.2f | %.2f | <= 1.4 |\n", s2 / s1, c2 / c1 }'
echo
echo "Large images of the last modern run: $obrazy"
echo
build-bench/bench/kadrel-bench-jakosc "$zdjecia"
