#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Measures a generation against its limit and its peers on real photographs, in one run:
#   bash bench/uruchom.sh [LICZBA_KOPII]
# Photos: those of bench/zdjecia.sh, each copied under LICZBA_KOPII names (4 by default).
# POWTORZEN (5) rounds of the timed runs, each round every command once in turn, so all meet the
# same moments of a shared machine; the tables give the median of each. Nothing it downloads or
# writes is committed.
set -euo pipefail
cd "$(dirname "$0")/.."
kopie="${1:-4}"

bash skrypty/zaleznosci.sh --testy libvips-tools time bc util-linux
bash skrypty/zbuduj.sh build-bench -DKADREL_TESTY=OFF -DKADREL_BENCH=ON -DCMAKE_BUILD_TYPE=Release >/dev/null

source bench/zdjecia.sh

rdzenie=$(nproc)
kadrel=build-bench/src/kadrel-cli
wyniki=$(mktemp -d)
trap 'rm -rf "$wyniki"' EXIT
export XDG_CACHE_HOME="$wyniki/pamiec"
pliki=("$zdjecia"/*.jpg)
megapiksele=$(identify -format '%w %h\n' "${pliki[@]}" | awk '{s += $1 * $2} END {printf "%.0f", s / 1e6}')

# Best wall time of three runs (RAZY), in seconds; the command's output is dropped.
najlepszy() {
  local najl=""
  for ((p = 0; p < ${RAZY:-3}; p++)); do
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

# Runs each command of the list (one string each, evaluated) once per round, POWTORZEN rounds, a
# fresh gallery and record before each; prints "MEDIAN BEST" of each command, one line each.
tury() {
  local -a czasy=()
  local n=$# r i
  for ((r = 0; r < ${POWTORZEN:-5}; r++)); do
    for ((i = 1; i <= n; i++)); do
      pelny
      local t0 t1; t0=$(date +%s.%N); eval "${!i}" >/dev/null 2>&1; t1=$(date +%s.%N)
      czasy[i]+="$(echo "$t1 - $t0" | bc) "
    done
  done
  for ((i = 1; i <= n; i++)); do
    tr ' ' '\n' <<< "${czasy[i]}" | grep . | sort -g | awk '{t[NR] = $1} END {printf "%s %s\n", t[int((NR + 1) / 2)], t[1]}'
  done
}
# One core for the one-thread runs: the last, so the shell and the other sessions' work sit elsewhere.
rdzen=$((rdzenie - 1))

echo "Zdjęć: ${#pliki[@]} (${megapiksele} Mpx), rdzeni: $rdzenie" >&2
mapfile -t wszystkie < <(tury \
  'build-bench/bench/kadrel-bench-dekoduj --najwieksze-najpierw "$rdzenie" "${pliki[@]}"' \
  '"$kadrel" --cel "$wyniki/galeria" "$zdjecia"' \
  '"$kadrel" --wygladzanie --cel "$wyniki/galeria" "$zdjecia"' \
  '"$kadrel" --strony-responsywne --cel "$wyniki/galeria" "$zdjecia"' \
  '"$kadrel" --strony-responsywne --wygladzanie --cel "$wyniki/galeria" "$zdjecia"')
mapfile -t jeden < <(POWTORZEN=${POWTORZEN_1:-3} tury \
  'taskset -c "$rdzen" build-bench/bench/kadrel-bench-dekoduj --najwieksze-najpierw 1 "${pliki[@]}"' \
  'taskset -c "$rdzen" "$kadrel" --watki 1 --cel "$wyniki/galeria" "$zdjecia"' \
  'taskset -c "$rdzen" "$kadrel" --watki 1 --wygladzanie --cel "$wyniki/galeria" "$zdjecia"' \
  'taskset -c "$rdzen" "$kadrel" --watki 1 --strony-responsywne --cel "$wyniki/galeria" "$zdjecia"' \
  'taskset -c "$rdzen" "$kadrel" --watki 1 --strony-responsywne --wygladzanie --cel "$wyniki/galeria" "$zdjecia"')
read -r t_dek t_dek_n <<< "${wszystkie[0]}"; read -r t_kad t_kad_n <<< "${wszystkie[1]}"
read -r t_gl t_gl_n <<< "${wszystkie[2]}"; read -r t_resp t_resp_n <<< "${wszystkie[3]}"
read -r t_resp_gl t_resp_gl_n <<< "${wszystkie[4]}"
read -r t_dek1 t_dek1_n <<< "${jeden[0]}"; read -r t_kad1 t_kad1_n <<< "${jeden[1]}"
read -r t_gl1 t_gl1_n <<< "${jeden[2]}"; read -r t_resp1 t_resp1_n <<< "${jeden[3]}"
read -r t_resp_gl1 t_resp_gl1_n <<< "${jeden[4]}"
mkdir -p "$wyniki/sekw"
t_sek=$(najlepszy build-bench/bench/kadrel-bench-sekwencyjny 100x75 520x390 "$wyniki/sekw" "${pliki[@]}")
t_im=$(najlepszy imagemagick)
t_vips=$(najlepszy libvips)
pelny; "$kadrel" --cel "$wyniki/galeria" "$zdjecia" >/dev/null
# A re-run lasts tens of milliseconds, so one moment of another build's load is its whole size.
RAZY=10 PRZED='echo "foto0001.jpg#opis $RANDOM" > "$zdjecia/opisy.txt"' t_pon=$(najlepszy "$kadrel" --cel "$wyniki/galeria" "$zdjecia")
rm -f "$zdjecia"/opisy*.txt

# Every image kadrel-cli wrote against the baseline's, byte for byte; those that differ, pixel by
# pixel (kadrel-cli carries a photo's colour profile into its images, the baseline does not).
pelny; "$kadrel" --cel "$wyniki/galeria" "$zdjecia" >/dev/null
rozne=0; porownane=0; piksele=0
for plik in "$wyniki/sekw"/*.jpg; do
  porownane=$((porownane + 1))
  nasz="$wyniki/galeria/galeria zdjęć/$(basename "$plik")"
  if ! cmp -s "$plik" "$nasz"; then
    rozne=$((rozne + 1))
    [ "$(compare -metric AE "$plik" "$nasz" null: 2>&1)" = 0 ] && piksele=$((piksele + 1))
  fi
done

# Smooth and nearest images against a box filter of each photo's full-size decode, and against
# that average encoded as the smooth images are; the smooth images' bytes at 4:4:4 and 4:2:0.
rm -rf "$XDG_CACHE_HOME"; "$kadrel" --wygladzanie --cel "$wyniki/gladka" "$zdjecia" >/dev/null
build-bench/bench/kadrel-bench-psnr "$rdzenie" "$zdjecia" "$wyniki/galeria/galeria zdjęć" "$wyniki/gladka/galeria zdjęć" \
  > "$wyniki/psnr"
read -r p_sr p_najg p_mn p_dn p_mg p_dg b444 b420 p_rozne p_pol p_pol_najg p_pol_n < <(tail -n 1 "$wyniki/psnr")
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

awk -v dek="$t_dek" -v dekn="$t_dek_n" -v kad="$t_kad" -v kadn="$t_kad_n" -v gl="$t_gl" -v gln="$t_gl_n" \
    -v resp="$t_resp" -v respn="$t_resp_n" -v respgl="$t_resp_gl" -v respgln="$t_resp_gl_n" \
    -v dek1="$t_dek1" -v dek1n="$t_dek1_n" -v kad1="$t_kad1" -v kad1n="$t_kad1_n" -v gl1="$t_gl1" -v gl1n="$t_gl1_n" \
    -v resp1="$t_resp1" -v resp1n="$t_resp1_n" -v respgl1="$t_resp_gl1" -v respgl1n="$t_resp_gl1_n" \
    -v sek="$t_sek" -v im="$t_im" -v vips="$t_vips" -v pon="$t_pon" -v psr="$p_sr" -v pnajg="$p_najg" \
    -v pmn="$p_mn" -v pdn="$p_dn" -v pmg="$p_mg" -v pdg="$p_dg" -v ppol="$p_pol" -v ppoln="$p_pol_najg" -v ppolk="$p_pol_n" \
    -v mb="$m_base" -v mp="$m_prog" -v mo="$m_obie" -v r="$raster" -v b420="$b420" -v bdom="$b_dom" -v bgl="$b_gl" \
    -v prozne="$p_rozne" -v piks="$piksele" -v n="${#pliki[@]}" -v mpx="$megapiksele" -v rdz="$rdzenie" -v rozne="$rozne" -v por="$porownane" \
    -v wp="$w_przerwa" -v wf="$w_pierwszy" -v wc="$w_calosc" -v b1="$b1_czas" -v b1b="$b1_bajty" -v b1w="$b1_wynik" \
    -v b2="$b2_czas" -v b2b="$b2_bajty" -v b2w="$b2_wynik" -v pow="${POWTORZEN:-5}" -v pow1="${POWTORZEN_1:-3}" '
function cel(opis, x, prog, mniej) {
  printf "| %s | %.3f | %s %s | %s |\n", opis, x, (mniej ? "<=" : ">="), prog, ((mniej ? x <= prog : x >= prog) ? "yes" : "NO")
}
BEGIN {
  printf "%d photos, %d Mpx in all, %d cores; median (best) of %d rounds on all cores, %d on one\n\n", n, mpx, rdz, pow, pow1
  printf "| measurement | time (s) |\n|---|---|\n"
  printf "| bare full-size decode, largest file first, %d threads (the limit) | %.3f (%.3f) |\n", rdz, dek, dekn
  printf "| kadrel-cli, all cores | %.3f (%.3f) |\n", kad, kadn
  printf "| kadrel-cli --wygladzanie, all cores | %.3f (%.3f) |\n", gl, gln
  printf "| kadrel-cli --strony-responsywne, all cores | %.3f (%.3f) |\n", resp, respn
  printf "| kadrel-cli --strony-responsywne --wygladzanie, all cores | %.3f (%.3f) |\n", respgl, respgln
  printf "| bare full-size decode, largest file first, 1 thread on one core | %.3f (%.3f) |\n", dek1, dek1n
  printf "| kadrel-cli --watki 1, one core | %.3f (%.3f) |\n", kad1, kad1n
  printf "| kadrel-cli --watki 1 --wygladzanie, one core | %.3f (%.3f) |\n", gl1, gl1n
  printf "| kadrel-cli --watki 1 --strony-responsywne, one core | %.3f (%.3f) |\n", resp1, resp1n
  printf "| kadrel-cli --watki 1 --strony-responsywne --wygladzanie, one core | %.3f (%.3f) |\n", respgl1, respgl1n
  printf "| sequential two-decode baseline, 1 core (best of 3) | %.3f |\n", sek
  printf "| ImageMagick convert -sample, all cores (best of 3) | %.3f |\n", im
  printf "| libvips resize --kernel nearest, all cores (best of 3) | %.3f |\n", vips
  printf "| kadrel-cli re-run after opisy.txt changed (best of 10) | %.3f |\n\n", pon
  printf "| target | figure | goal | met |\n|---|---|---|---|\n"
  cel("default run / the limit, all cores", kad / dek, 1.05, 1)
  cel("default run / the limit, one core", kad1 / dek1, 1.02, 1)
  cel("--wygladzanie / default run, all cores", gl / kad, 1.05, 1)
  cel("--wygladzanie / default run, one core", gl1 / kad1, 1.05, 1)
  cel("--strony-responsywne --wygladzanie / --strony-responsywne, all cores", respgl / resp, 1.10, 1)
  cel("--strony-responsywne --wygladzanie / --strony-responsywne, one core", respgl1 / resp1, 1.10, 1)
  printf "| --strony-responsywne / default run, all cores; one core | %.3f; %.3f | | |\n", resp / kad, resp1 / kad1
  printf "| --strony-responsywne --wygladzanie / default run, all cores; one core | %.3f; %.3f | | |\n", respgl / kad, respgl1 / kad1
  cel("smooth images below the exact area average encoded alike, mean (dB)", psr, 0.1, 1)
  cel("smooth images below the exact area average encoded alike, worst (dB)", pnajg, 0.5, 1)
  cel(sprintf("thumbnails: smooth PSNR - nearest PSNR (%.2f - %.2f dB)", pmg, pmn), pmg - pmn, 4, 0)
  cel(sprintf("large images: smooth PSNR - nearest PSNR (%.2f - %.2f dB)", pdg, pdn), pdg - pdn, 2, 0)
  cel("--watki 1 vs sequential baseline", sek / kad1, 1.9, 0)
  cel("vs ImageMagick", im / kad, 3, 0)
  cel("vs libvips", vips / kad, 3, 0)
  cel("re-run after descriptions changed vs full run", kad / pon, 20, 0)
  printf "\nThe half-size decode where it leaves %s times a box: %d images, %.3f dB below the area average on average, %.3f at worst.\n\n", "six", ppolk, ppol, ppoln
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
  printf "Images identical to the sequential baseline, byte for byte: %d of %d; of the rest, identical pixels (a colour profile carried): %d of %d\n", por - rozne, por, piks, rozne
  printf "Distinct photos whose smooth images differ from those the bench measured: %d\n\n", prozne
}'
echo "Each distinct photo, dB below the exact area average of its full-size decode encoded at quality 90, 4:4:4 (the ceiling), and the nearest-pixel images' PSNR against that average:"
echo
head -n -2 "$wyniki/psnr"
