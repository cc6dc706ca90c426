#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the fuzz targets with clang (libFuzzer, ASan, UBSan) and runs each for a while:
#   bash fuzz/uruchom.sh [SEKUNDY_NA_CEL]   (default 60)
# First every kept regression input runs once. Each run keeps its logs and any failing input in a
# folder of its own under fuzz/znalezione/, removed when the run passed.
set -euo pipefail
cd "$(dirname "$0")/.."
sekundy="${1:-60}"
bash skrypty/zaleznosci.sh --testy clang libclang-rt-dev
cele=(dekodowanie opisy ustawienia heif)
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKADREL_TESTY=OFF \
  -DKADREL_FUZZ=ON -DKADREL_WERROR=ON >/dev/null
# Only the targets and the core under them: the windows are not fuzzed.
if ! cmake --build build-fuzz --target "${cele[@]/#/fuzz_}" > build-fuzz/budowanie.log; then
  cat build-fuzz/budowanie.log >&2
  exit 1
fi

korpus="build-fuzz/korpus"
mkdir -p "$korpus"/{dekodowanie,opisy,ustawienia,heif}
if [ -z "$(ls -A "$korpus/dekodowanie")" ]; then
  convert -size 24x16 plasma:fractal -quality 80 "$korpus/dekodowanie/baseline.jpg"
  convert -size 24x16 gradient:red-blue -interlace JPEG "$korpus/dekodowanie/progresywny.jpg"
  convert -size 16x24 gradient: -colorspace Gray "$korpus/dekodowanie/szary.jpg"
  convert -size 16x16 xc:red -colorspace CMYK "$korpus/dekodowanie/cmyk.jpg"
  printf 'a.jpg#Morze\r\nb.jpg#\r\nc.jpg#Zach\xf3d # s\xb3o\xf1ca\nA.JPG#x\r' > "$korpus/opisy/opisy.txt"
  printf ';Kadrel 4.2\r\n;\r\nKatalogDocelowy=/dane/galerie/\r\n\r\nOpisy=\xa3\xb9ka\r\nOpisy=morze\r\nOpisyDodaj=T\r\nOpisyUzupelniaj=N\r\nOpisZdjecia=tak\r\n' > "$korpus/ustawienia/kadrel.ini"
fi
if [ -z "$(ls -A "$korpus/heif")" ]; then
  convert -size 24x16 plasma:fractal -quality 90 "$korpus/heif/zrodlo.jpg"
  heif-enc -q 60 "$korpus/heif/zrodlo.jpg" -o "$korpus/heif/zdjecie.heic" >/dev/null
  rm "$korpus/heif/zrodlo.jpg"
fi

export ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
przebieg="fuzz/znalezione/$(date +%Y%m%d-%H%M%S)-$$"
for cel in "${cele[@]}"; do
  regresje=()
  for plik in fuzz/regresje/"$cel"/*; do
    [ -f "$plik" ] && regresje+=("$plik")
  done
  bash fuzz/uruchom_cel.sh "build-fuzz/fuzz/fuzz_$cel" "$korpus/$cel" "$sekundy" "$przebieg" "${regresje[@]}"
done
rm -rf "$przebieg"
