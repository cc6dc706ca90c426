#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A gallery of albums against its limit, on all cores:
#   ZDJEC=20000 POWTORZEN=3 bash bench/albumy.sh
# ZDJEC photos (20 000 unless set) in 200 folders: 10 years of 20 trips each, one trip of 500
# photos, the others sharing the rest, every folder with an opisy.txt. Each trip's photos are
# copies (each its own file) of one 1600 x 1200 progressive JPEG made with ImageMagick for that
# trip. Measured in POWTORZEN rounds (3), each the three runs in turn, medians: the bare decode of
# every photo (the limit), a full run of the tree, and a full run of the same photos as one folder
# (symlinks to them); then a re-run after one description changed, a re-run after the 500-photo
# trip was renamed (with the images made again, counted by their inodes), peak memory with the
# machine's budget and with --pamiec 128. The photos (about 4.5 GB for 20 000) stay in
# bench/zdjecia/albumy_ZDJEC/ for the next run; nothing is committed.
set -euo pipefail
cd "$(dirname "$0")/.."

bash skrypty/zaleznosci.sh --testy time bc
bash skrypty/zbuduj.sh build-bench -DKADREL_TESTY=OFF -DKADREL_BENCH=ON -DCMAKE_BUILD_TYPE=Release >/dev/null

zdjec="${ZDJEC:-20000}"
korpus="$PWD/bench/zdjecia/albumy_$zdjec"
if [ "$(find "$korpus" -name '*.jpg' 2>/dev/null | wc -l)" -ne "$zdjec" ]; then
  rm -rf "$korpus"
  mkdir -p "$korpus/wzory"
  seq 0 199 | xargs -P "$(nproc)" -I{} convert -size 1600x1200 -seed {} plasma:fractal -quality 80 \
    -interlace JPEG -sampling-factor 2x2 "$korpus/wzory/{}.jpg"
  for ((w = 0; w < 200; w++)); do
    rok=$((2015 + w / 20))
    katalog="$korpus/zdjecia/$rok/wyjazd $((w % 20 + 1))"
    ile=$(( w == 0 ? 500 : (zdjec - 500) / 199 + (w <= (zdjec - 500) % 199 ? 1 : 0) ))
    mkdir -p "$katalog"
    for ((z = 1; z <= ile; z++)); do
      cp "$korpus/wzory/$w.jpg" "$katalog/zdjecie $z.jpg"
      printf 'zdjecie %d.jpg#Zdjęcie %d z wyjazdu %d\r\n' "$z" "$z" "$((w % 20 + 1))"
    done | iconv -f utf-8 -t cp1250 > "$katalog/opisy.txt"
  done
  rm -rf "$korpus/wzory"
fi
zrodla="$korpus/zdjecia"
album="$zrodla/2015/wyjazd 1"
[ "$(find "$album" -name '*.jpg' | wc -l)" -eq 500 ]

rdzenie=$(nproc)
kadrel=build-bench/src/kadrel-cli
wyniki=$(mktemp -d)
# The corpus is left as it was found: the trip under its own name, no weekday backups of opisy.txt.
sprzatnij() {
  rm -rf "$wyniki"
  if [ -d "$album-nowy" ]; then mv "$album-nowy" "$album"; fi
  rm -f "$zrodla"/*/*/opisy_*.txt
}
trap sprzatnij EXIT
export XDG_CACHE_HOME="$wyniki/pamiec"
galeria="$wyniki/cel/galeria zdjęć"
uruchom() { "$kadrel" --podkatalogi-jako-albumy --sprzataj --cel "$wyniki/cel" "$zrodla" >/dev/null 2>&1; }
pelny() { rm -rf "$XDG_CACHE_HOME" "$wyniki/cel"; }

# Best wall time of POWTORZEN runs (3 unless told), in seconds; PRZED runs before each.
najlepszy() {
  local najl=""
  for ((p = 0; p < ${POWTORZEN:-3}; p++)); do
    [ -n "${PRZED:-}" ] && eval "$PRZED"
    local t0 t1; t0=$(date +%s.%N); "$@" >/dev/null 2>&1; t1=$(date +%s.%N)
    najl=$(echo "$t0 $t1 ${najl:-999999}" | awk '{d = $2 - $1; print (d < $3 ? d : $3)}')
  done
  echo "$najl"
}

# The limit: every photo decoded once at full size on every core, nothing else; the same photos
# as one folder, through symlinks.
mapfile -t pliki < <(cd "$zrodla" && find . -name '*.jpg' | sort)
dekoduj() { (cd "$zrodla" && "$OLDPWD/build-bench/bench/kadrel-bench-dekoduj" --najwieksze-najpierw "$rdzenie" "${pliki[@]}"); }
plaski="$wyniki/plaski"
mkdir -p "$plaski"
for ((i = 0; i < ${#pliki[@]}; i++)); do ln -s "$zrodla/${pliki[i]#./}" "$plaski/$(printf 'zdjecie%05d' "$i").jpg"; done
jeden() { "$kadrel" --cel "$wyniki/cel" "$plaski" >/dev/null 2>&1; }
echo "Zdjęć: ${#pliki[@]}, rdzeni: $rdzenie" >&2
# Wall and CPU time (user and system) of each, by turns; on a loaded machine the CPU time is
# the steadier measure of the work.
rund=${POWTORZEN:-3}
czasy=("" "" ""); procesor=("" "" "")
for ((r = 0; r < rund; r++)); do
  i=0
  for polecenie in dekoduj uruchom jeden; do
    pelny
    TIMEFORMAT='%R %U %S'
    { time "$polecenie" >/dev/null 2>&1; } 2> "$wyniki/t"
    read -r sciana uzytkownik system < <(tail -n 1 "$wyniki/t")
    czasy[i]+="$sciana "; procesor[i]+="$(echo "$uzytkownik + $system" | bc) "; i=$((i + 1))
  done
done
mediana() { tr ' ' '\n' <<< "$1" | grep . | sort -g | awk '{t[NR] = $1} END {print t[int((NR + 1) / 2)]}'; }
t_dek=$(mediana "${czasy[0]}"); t_pelny=$(mediana "${czasy[1]}"); t_jeden=$(mediana "${czasy[2]}")
c_dek=$(mediana "${procesor[0]}"); c_pelny=$(mediana "${procesor[1]}"); c_jeden=$(mediana "${procesor[2]}")

pelny
/usr/bin/time -v -o "$wyniki/czas" "$kadrel" --podkatalogi-jako-albumy --sprzataj --cel "$wyniki/cel" "$zrodla" >/dev/null 2>&1
szczyt=$(awk '/Maximum resident/ {printf "%.0f", $NF / 1024}' "$wyniki/czas")
bledy=$(awk '/Major .*page faults|Minor .*page faults/ {s += $NF} END {print s}' "$wyniki/czas")
pelny
/usr/bin/time -v -o "$wyniki/czas128" "$kadrel" --pamiec 128 --podkatalogi-jako-albumy --sprzataj --cel "$wyniki/cel" "$zrodla" >/dev/null 2>&1
szczyt128=$(awk '/Maximum resident/ {printf "%.0f", $NF / 1024}' "$wyniki/czas128")
read -r budzet _ _ < <(build-bench/bench/kadrel-bench-budzet)
pelny; uruchom

# One description changed in one folder: a re-run writes that album's pages, nothing else is made.
opisy="$zrodla/2019/wyjazd 7/opisy.txt"
cp "$opisy" "$wyniki/opisy.txt"
POWTORZEN=10 PRZED='printf "zdjecie 1.jpg#Opis %s\r\n" $RANDOM > "$opisy"' t_opis=$(najlepszy uruchom)
cp "$wyniki/opisy.txt" "$opisy"
uruchom

# The 500-photo trip renamed: its images move to the new album's folder, none is made again.
wezly() { find "$galeria" -type f \( -name 'maly_*' -o -name 'duzy_*' \) -printf '%i\n' | sort; }
wezly > "$wyniki/przed"
mv "$album" "$album-nowy"
t0=$(date +%s.%N); uruchom; t1=$(date +%s.%N)
t_nazwa=$(echo "$t1 - $t0" | bc)
wezly > "$wyniki/po"
zrobione=$(comm -13 "$wyniki/przed" "$wyniki/po" | wc -l)
w_nowym=$(find "$galeria/2015/wyjazd 1-nowy" -type f -name 'maly_*' | wc -l)
stary=$([ -e "$galeria/2015/wyjazd 1" ] && echo "stays" || echo "removed")
mv "$album-nowy" "$album"

awk -v n="${#pliki[@]}" -v rdz="$rdzenie" -v dek="$t_dek" -v pel="$t_pelny" -v jed="$t_jeden" -v opis="$t_opis" -v nazwa="$t_nazwa" \
    -v zr="$zrobione" -v wn="$w_nowym" -v st="$stary" -v sz="$szczyt" -v sz128="$szczyt128" -v bu="$budzet" \
    -v bl="$bledy" -v pow="$rund" -v cdek="$c_dek" -v cpel="$c_pelny" -v cjed="$c_jeden" 'BEGIN {
  printf "%d photos in 200 folders (10 year folders above them), %d cores; medians of %d rounds, wall time (CPU time in seconds)\n\n", n, rdz, pow
  printf "| measurement | time (s) |\n|---|---|\n"
  printf "| bare full-size decode of every photo, largest file first, %d threads (the limit) | %.3f (CPU %.1f) |\n", rdz, dek, cdek
  printf "| kadrel-cli --podkatalogi-jako-albumy, a fresh gallery | %.3f (CPU %.1f) |\n", pel, cpel
  printf "| kadrel-cli, the same photos as one folder | %.3f (CPU %.1f) |\n", jed, cjed
  printf "| re-run after one description changed | %.3f |\n", opis
  printf "| re-run after the 500-photo album was renamed (--sprzataj) | %.3f |\n\n", nazwa
  printf "| target | figure | goal | met |\n|---|---|---|---|\n"
  printf "| full run of the tree / bare decode | %.3f | <= 1.10 | %s |\n", pel / dek, (pel / dek <= 1.10 ? "yes" : "NO")
  printf "| full run of one folder / bare decode | %.3f | <= 1.10 | %s |\n", jed / dek, (jed / dek <= 1.10 ? "yes" : "NO")
  printf "| tree / one folder | %.3f | <= 1.05 | %s |\n", pel / jed, (pel / jed <= 1.05 ? "yes" : "NO")
  printf "| CPU time: tree / bare decode; one folder / bare decode; tree / one folder | %.3f; %.3f; %.3f | | |\n", cpel / cdek, cjed / cdek, cpel / cjed
  printf "| re-run after a description changed / full run | %.1f %% | <= 5 %% | %s |\n", 100 * opis / pel, (opis / pel <= 0.05 ? "yes" : "NO")
  printf "| images made again after the rename (of the %d thumbnails now in the renamed album; the old album %s) | %d | 0 | %s |\n", wn, st, zr, (zr == 0 && wn == 500 ? "yes" : "NO")
  printf "| peak resident memory of the full run (MiB) / the budget (MiB) | %d / %d | within | %s |\n", sz, bu, (sz <= bu ? "yes" : "NO")
  printf "| peak resident memory with --pamiec 128 (MiB) | %d | <= 192 | %s |\n", sz128, (sz128 <= 192 ? "yes" : "NO")
  printf "| page faults of the full run | %d | | |\n", bl
}'
