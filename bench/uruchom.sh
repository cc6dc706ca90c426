#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Measures a generation against its limit and its peers on real photographs, in one run:
#   bash bench/uruchom.sh [LICZBA_KOPII]
# Photos: the JPEG wallpapers of Debian's mate-backgrounds, copied under distinct names
# (16 files x LICZBA_KOPII, 14 by default). Nothing it downloads or writes is committed.
set -euo pipefail
cd "$(dirname "$0")/.."
kopie="${1:-14}"

bash skrypty/zaleznosci.sh --testy libvips-tools time bc
bash skrypty/zbuduj.sh build-bench -DKADREL_TESTY=OFF -DKADREL_BENCH=ON -DCMAKE_BUILD_TYPE=Release >/dev/null

source bench/zdjecia.sh

rdzenie=$(nproc)
kadrel=build-bench/src/kadrel-cli
wyniki=$(mktemp -d)
trap 'rm -rf "$wyniki"' EXIT
export XDG_CACHE_HOME="$wyniki/pamiec"
pliki=("$zdjecia"/*.jpg)
megapiksele=$(identify -format '%w %h\n' "${pliki[@]}" | awk '{s += $1 * $2} END {printf "%.0f", s / 1e6}')

# Best wall time of three runs (POWTORZEN), in seconds; the command's output is dropped.
najlepszy() {
  local najl=""
  for ((p = 0; p < ${POWTORZEN:-3}; p++)); do
    [ -n "${PRZED:-}" ] && eval "$PRZED"
    local t0 t1; t0=$(date +%s.%N); "$@" >/dev/null 2>&1; t1=$(date +%s.%N)
    najl=$(echo "$t0 $t1 ${najl:-999999}" | awk '{d = $2 - $1; print (d < $3 ? d : $3)}')
  done
  echo "$najl"
}

pelny() { rm -rf "$XDG_CACHE_HOME" "$wyniki/galeria"; }

# The same two nearest-pixel outputs per photo with the peer tools, every core busy.
echo "${pliki[@]}" | tr ' ' '\n' | xargs identify -format '%d/%f %w %h\n' > "$wyniki/wymiary"
imagemagick() {
  mkdir -p "$wyniki/im"
  xargs -P "$rdzenie" -L 1 sh -c '
    if [ "$2" -gt "$3" ]; then m=100x75; d=520x390; else m=75x100; d=390x520; fi
    n=$(basename "$1")
    convert "$1" -sample "$m!" -quality 90 "$4/maly_$n" && convert "$1" -sample "$d!" -quality 90 "$4/duzy_$n"
  ' sh < <(sed "s|\$| $wyniki/im|" "$wyniki/wymiary")
}
libvips() {
  mkdir -p "$wyniki/vips"
  xargs -P "$rdzenie" -L 1 sh -c '
    if [ "$2" -gt "$3" ]; then mw=100; mh=75; dw=520; dh=390; else mw=75; mh=100; dw=390; dh=520; fi
    n=$(basename "$1")
    vips resize "$1" "$4/maly_$n[Q=90]" "$(echo "$mw / $2" | bc -l)" --vscale "$(echo "$mh / $3" | bc -l)" --kernel nearest &&
    vips resize "$1" "$4/duzy_$n[Q=90]" "$(echo "$dw / $2" | bc -l)" --vscale "$(echo "$dh / $3" | bc -l)" --kernel nearest
  ' sh < <(sed "s|\$| $wyniki/vips|" "$wyniki/wymiary")
}

echo "Zdjęć: ${#pliki[@]} (${megapiksele} Mpx), rdzeni: $rdzenie" >&2
t_dek=$(najlepszy build-bench/bench/kadrel-bench-dekoduj "$rdzenie" "${pliki[@]}")
t_dek1=$(najlepszy build-bench/bench/kadrel-bench-dekoduj 1 "${pliki[@]}")
PRZED=pelny t_kad=$(najlepszy "$kadrel" --cel "$wyniki/galeria" "$zdjecia")
PRZED=pelny t_gl=$(najlepszy "$kadrel" --wygladzanie --cel "$wyniki/galeria" "$zdjecia")
PRZED=pelny t_resp=$(najlepszy "$kadrel" --strony-responsywne --cel "$wyniki/galeria" "$zdjecia")
PRZED=pelny t_resp_gl=$(najlepszy "$kadrel" --strony-responsywne --wygladzanie --cel "$wyniki/galeria" "$zdjecia")
PRZED=pelny t_kad1=$(najlepszy "$kadrel" --watki 1 --cel "$wyniki/galeria" "$zdjecia")
mkdir -p "$wyniki/sekw"
t_sek=$(najlepszy build-bench/bench/kadrel-bench-sekwencyjny 100x75 520x390 "$wyniki/sekw" "${pliki[@]}")
t_im=$(najlepszy imagemagick)
t_vips=$(najlepszy libvips)
pelny; "$kadrel" --cel "$wyniki/galeria" "$zdjecia" >/dev/null
# A re-run lasts tens of milliseconds, so one moment of another build's load is its whole size.
POWTORZEN=10 PRZED='echo "foto0001.jpg#opis $RANDOM" > "$zdjecia/opisy.txt"' t_pon=$(najlepszy "$kadrel" --cel "$wyniki/galeria" "$zdjecia")
rm -f "$zdjecia"/opisy*.txt

# Every image kadrel-cli wrote against the baseline's, byte for byte.
pelny; "$kadrel" --cel "$wyniki/galeria" "$zdjecia" >/dev/null
rozne=0; porownane=0
for plik in "$wyniki/sekw"/*.jpg; do
  porownane=$((porownane + 1))
  cmp -s "$plik" "$wyniki/galeria/galeria zdjęć/$(basename "$plik")" || rozne=$((rozne + 1))
done

# Smooth and nearest images against a box filter of each photo's full-size decode, and against
# that average encoded as the smooth images are; the smooth images' bytes at 4:4:4 and 4:2:0.
rm -rf "$XDG_CACHE_HOME"; "$kadrel" --wygladzanie --cel "$wyniki/gladka" "$zdjecia" >/dev/null
build-bench/bench/kadrel-bench-psnr "$rdzenie" "$zdjecia" "$wyniki/galeria/galeria zdjęć" "$wyniki/gladka/galeria zdjęć" \
  > "$wyniki/psnr"
read -r p_mn p_dn p_mg p_dg p_m420 p_d420 p_mp p_dp p_gm p_gd b444 b420 ms_przed ms_teraz p_rozne < <(tail -n 1 "$wyniki/psnr")
bajty() { find "$1" \( -name 'maly_*' -o -name 'duzy_*' \) -printf '%s\n' | awk '{s += $1} END {print s}'; }
b_dom=$(bajty "$wyniki/galeria/galeria zdjęć")
b_gl=$(bajty "$wyniki/gladka/galeria zdjęć")

szczyt() {
  rm -rf "$wyniki/p" "$XDG_CACHE_HOME"; mkdir -p "$wyniki/p"
  for plik in "$@"; do cp "$robocze/$plik" "$wyniki/p/"; done
  /usr/bin/time -v "$kadrel" --cel "$wyniki/galeria" "$wyniki/p" 2>&1 >/dev/null | awk '/Maximum resident/ {printf "%.1f", $NF / 1024}'
}
m_base=$(szczyt 18mpx_baseline.jpg)
m_prog=$(szczyt 18mpx_progresywny.jpg)
m_obie=$(szczyt 18mpx_baseline.jpg 18mpx_progresywny.jpg)
raster=$(echo "5196 * 3464 * 3 / 1048576" | bc -l)

# A small photo first, the big ones after it: how long the gauge stands still at most.
mkdir -p "$wyniki/mala_pierwsza"
convert -size 64x48 xc:gray "$wyniki/mala_pierwsza/0000.jpg"
for plik in "${pliki[@]}"; do ln -s "$plik" "$wyniki/mala_pierwsza/"; done
read -r w_przerwa w_pierwszy w_calosc < <(rm -rf "$wyniki/galeria"; build-bench/bench/kadrel-bench-wskaznik "$wyniki/mala_pierwsza" "$wyniki/galeria")
# Scan bombs: a flat progressive picture whose last scan is repeated, within the 500-scan limit.
read -r b1_czas b1_bajty b1_wynik < <(build-bench/bench/kadrel-bench-bomba "$wyniki/bomba.jpg" 8000 8000 450)
read -r b2_czas b2_bajty b2_wynik < <(build-bench/bench/kadrel-bench-bomba "$wyniki/bomba.jpg" 17000 17000 490)

awk -v dek="$t_dek" -v dek1="$t_dek1" -v kad="$t_kad" -v kad1="$t_kad1" -v sek="$t_sek" -v im="$t_im" \
    -v vips="$t_vips" -v pon="$t_pon" -v gl="$t_gl" -v resp="$t_resp" -v respgl="$t_resp_gl" -v pmn="$p_mn" -v pdn="$p_dn" -v pmg="$p_mg" -v pdg="$p_dg" \
    -v mb="$m_base" -v mp="$m_prog" -v mo="$m_obie" -v r="$raster" -v pm420="$p_m420" -v pd420="$p_d420" \
    -v pgm="$p_gm" -v pgd="$p_gd" -v b420="$b420" -v bdom="$b_dom" -v bgl="$b_gl" \
    -v msp="$ms_przed" -v mst="$ms_teraz" -v prozne="$p_rozne" \
    -v n="${#pliki[@]}" -v mpx="$megapiksele" -v rdz="$rdzenie" -v rozne="$rozne" -v por="$porownane" \
    -v wp="$w_przerwa" -v wf="$w_pierwszy" -v wc="$w_calosc" -v b1="$b1_czas" -v b1b="$b1_bajty" -v b1w="$b1_wynik" \
    -v b2="$b2_czas" -v b2b="$b2_bajty" -v b2w="$b2_wynik" 'BEGIN {
  printf "%d photos, %d Mpx in all, %d cores\n\n", n, mpx, rdz
  printf "| measurement | time (s) |\n|---|---|\n"
  printf "| bare full-size decode, %d threads (the limit) | %.3f |\n", rdz, dek
  printf "| bare full-size decode, 1 thread | %.3f |\n", dek1
  printf "| kadrel-cli, all cores | %.3f |\n", kad
  printf "| kadrel-cli --wygladzanie, all cores | %.3f |\n", gl
  printf "| kadrel-cli --strony-responsywne, all cores | %.3f |\n", resp
  printf "| kadrel-cli --strony-responsywne --wygladzanie, all cores | %.3f |\n", respgl
  printf "| kadrel-cli --watki 1 | %.3f |\n", kad1
  printf "| sequential two-decode baseline, 1 core | %.3f |\n", sek
  printf "| ImageMagick convert -sample, all cores | %.3f |\n", im
  printf "| libvips resize --kernel nearest, all cores | %.3f |\n", vips
  printf "| kadrel-cli re-run after opisy.txt changed | %.3f |\n\n", pon
  printf "| target | ratio | goal | met |\n|---|---|---|---|\n"
  printf "| throughput vs the limit (kadrel time / decode time) | %.2f | <= 1.11 | %s |\n", kad / dek, (kad / dek <= 1.11 ? "yes" : "NO")
  printf "| --watki 1 vs sequential baseline | %.2f | >= 1.9 | %s |\n", sek / kad1, (sek / kad1 >= 1.9 ? "yes" : "NO")
  printf "| vs ImageMagick | %.1f | >= 3 | %s |\n", im / kad, (im / kad >= 3 ? "yes" : "NO")
  printf "| vs libvips | %.1f | >= 3 | %s |\n", vips / kad, (vips / kad >= 3 ? "yes" : "NO")
  s = (kad1 / kad) / (dek1 / dek)
  printf "| speed-up 1 to %d workers / bare decode speed-up (%.1f / %.1f) | %.2f | >= 0.95 | %s |\n", rdz, kad1 / kad, dek1 / dek, s, (s >= 0.95 ? "yes" : "NO")
  printf "| re-run after descriptions changed vs full run | %.0f | >= 20 | %s |\n", kad / pon, (kad / pon >= 20 ? "yes" : "NO")
  printf "| --wygladzanie time / default time, all cores | %.2f | <= 1.15 | %s |\n", gl / kad, (gl / kad <= 1.15 ? "yes" : "NO")
  printf "| --strony-responsywne time / default time, all cores | %.2f | <= 1.5 | %s |\n", resp / kad, (resp / kad <= 1.5 ? "yes" : "NO")
  printf "| --strony-responsywne --wygladzanie time / default time (%.2f of --wygladzanie alone) | %.2f | <= 1.5 | %s |\n", respgl / gl, respgl / kad, (respgl / kad <= 1.5 ? "yes" : "NO")
  printf "| thumbnails: smooth PSNR - nearest PSNR (%.2f - %.2f dB) | %.2f dB | >= 4 | %s |\n", pmg, pmn, pmg - pmn, (pmg - pmn >= 4 ? "yes" : "NO")
  printf "| large images: smooth PSNR - nearest PSNR (%.2f - %.2f dB) | %.2f dB | >= 2 | %s |\n", pdg, pdn, pdg - pdn, (pdg - pdn >= 2 ? "yes" : "NO")
  printf "| thumbnails: worst photo below the area average encoded alike | %.3f dB | <= 0.3 | %s |\n", pgm, (pgm <= 0.3 ? "yes" : "NO")
  printf "| large images: worst photo below the area average encoded alike | %.3f dB | <= 0.3 | %s |\n", pgd, (pgd <= 0.3 ? "yes" : "NO")
  printf "| smooth images at 4:4:4 - at 4:2:0, thumbnails (%.2f - %.2f dB) | %.2f dB | | |\n", pmg, pm420, pmg - pm420
  printf "| smooth images at 4:4:4 - at 4:2:0, large images (%.2f - %.2f dB) | %.2f dB | | |\n", pdg, pd420, pdg - pd420
  printf "| smooth decode, 1 thread: twice the box / covering it (%.0f / %.0f ms) | %.2f | | |\n\n", mst, msp, mst / msp
  printf "| images of the gallery (%d photos) | bytes |\n|---|---|\n", n
  printf "| default (nearest, 4:2:0) | %d |\n", bdom
  printf "| --wygladzanie (4:4:4) | %d |\n", bgl
  printf "| --wygladzanie encoded 4:2:0 instead | %d |\n\n", b420
  printf "| peak memory (whole process, MiB) | MiB | goal |\n|---|---|---|\n"
  printf "| one 18 Mpx baseline photo | %s | <= %.1f (half of its %.1f MiB RGB raster) |\n", mb, r / 2, r
  printf "| one 18 Mpx progressive photo | %s | coefficient buffer, no RGB raster |\n", mp
  printf "| both in one folder | %s | |\n\n", mo
  printf "| small photo first, then the %d big ones, all cores | ms | goal |\n|---|---|---|\n", n
  printf "| first gauge move | %d | |\n", wf
  printf "| longest time the gauge stood still | %d | well below the run (%d ms) |\n\n", wp, wc
  printf "| scan bomb (flat, last scan repeated) | s | goal |\n|---|---|---|\n"
  printf "| 8000 x 8000, 450 scans, %d bytes: %s | %.2f | <= 10 |\n", b1b, (index(b1w, "Zdjęcie") == 1 ? "refused" : "decoded"), b1
  printf "| 17000 x 17000, 490 scans, %d bytes: %s | %.2f | <= 10 |\n\n", b2b, (index(b2w, "Zdjęcie") == 1 ? "refused" : "decoded"), b2
  printf "Images identical to the sequential baseline, byte for byte: %d of %d\n", por - rozne, por
  printf "Distinct photos whose smooth images differ from those the bench measured at 4:4:4: %d\n\n", prozne
}'
echo "Each distinct photo (PSNR against the exact area average of its full-size decode; the ceiling is that average encoded at quality 90, 4:4:4):"
echo
head -n -2 "$wyniki/psnr"
