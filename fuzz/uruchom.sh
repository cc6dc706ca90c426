#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the fuzz targets with clang (libFuzzer, ASan, UBSan) and runs each for a while:
#   bash fuzz/uruchom.sh [SEKUNDY_NA_CEL]   (default 60)
# First every kept regression input runs once; a crash found now is left in fuzz/znalezione/.
set -euo pipefail
cd "$(dirname "$0")/.."
sekundy="${1:-60}"
bash skrypty/zaleznosci.sh clang libclang-rt-dev libheif-examples
cele=(dekodowanie opisy ustawienia heif)
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKADREL_TESTY=OFF \
  -DKADREL_FUZZ=ON -DKADREL_WERROR=ON >/dev/null
# Only the targets and the core under them: the windows are not fuzzed.
cmake --build build-fuzz --target "${cele[@]/#/fuzz_}" >/dev/null

korpus="build-fuzz/korpus"
mkdir -p "$korpus"/{dekodowanie,opisy,ustawienia,heif} fuzz/znalezione
if [ -z "$(ls -A "$korpus/dekodowanie")" ]; then
  convert -size 24x16 plasma:fractal -quality 80 "$korpus/dekodowanie/baseline.jpg"
  convert -size 24x16 gradient:red-blue -interlace JPEG "$korpus/dekodowanie/progresywny.jpg"
  convert -size 16x24 gradient: -colorspace Gray "$korpus/dekodowanie/szary.jpg"
  convert -size 16x16 xc:red -colorspace CMYK "$korpus/dekodowanie/cmyk.jpg"
  convert -size 24x16 plasma:fractal -quality 90 "$korpus/heif/zrodlo.jpg"
  heif-enc -q 60 "$korpus/heif/zrodlo.jpg" -o "$korpus/heif/zdjecie.heic" >/dev/null
  rm "$korpus/heif/zrodlo.jpg"
  printf 'a.jpg#Morze\r\nb.jpg#\r\nc.jpg#Zach\xf3d # s\xb3o\xf1ca\nA.JPG#x\r' > "$korpus/opisy/opisy.txt"
  printf ';Kadrel 4.2\r\n;\r\nKatalogDocelowy=/dane/galerie/\r\n\r\nOpisy=\xa3\xb9ka\r\nOpisy=morze\r\nOpisyDodaj=T\r\nOpisyUzupelniaj=N\r\nOpisZdjecia=tak\r\n' > "$korpus/ustawienia/kadrel.ini"
fi

export ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
for cel in "${cele[@]}"; do
  program="build-fuzz/fuzz/fuzz_$cel"
  regresje=(fuzz/regresje/"$cel"/*)
  if [ -e "${regresje[0]}" ]; then
    "$program" "${regresje[@]}" >/dev/null 2>&1 || { echo "fuzz_$cel: a kept regression input fails again"; "$program" "${regresje[@]}"; exit 1; }
  fi
  echo "fuzz_$cel: ${sekundy} s"
  "$program" -max_total_time="$sekundy" -max_len=65536 -timeout=10 -rss_limit_mb=1024 \
    -artifact_prefix="fuzz/znalezione/${cel}-" "$korpus/$cel" 2>&1 | grep -E '^(Done [0-9]+ runs|==[0-9]+==ERROR|SUMMARY)' || true
  if ls fuzz/znalezione/"$cel"-* >/dev/null 2>&1; then
    echo "fuzz_$cel found a failing input in fuzz/znalezione/"
    exit 1
  fi
done
