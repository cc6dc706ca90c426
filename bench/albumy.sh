#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A gallery of albums against its limit, on all cores:
#   bash bench/albumy.sh
# 20 000 photos in 200 folders: 10 years of 20 trips each, one trip of 500 photos, the others of
# 97 or 98, every folder with an opisy.txt. Each trip's photos are copies (each its own file) of one
# 1600 x 1200 progressive JPEG made with ImageMagick for that trip. Measured: the bare decode of every
# photo (the limit), a full run, a re-run after one description changed, a re-run after the
# 500-photo trip was renamed (with the images made again, counted by their inodes), peak memory.
# The photos (about 4.5 GB) stay in bench/zdjecia/albumy/ for the next run; nothing is committed.
set -euo pipefail
cd "$(dirname "$0")/.."

bash skrypty/zaleznosci.sh --testy time bc
bash skrypty/zbuduj.sh build-bench -DKADREL_TESTY=OFF -DKADREL_BENCH=ON -DCMAKE_BUILD_TYPE=Release >/dev/null

korpus="$PWD/bench/zdjecia/albumy"
zdjec=20000
if [ "$(find "$korpus" -name '*.jpg' 2>/dev/null | wc -l)" -ne "$zdjec" ]; then
  rm -rf "$korpus"
  mkdir -p "$korpus/wzory"
  seq 0 199 | xargs -P "$(nproc)" -I{} convert -size 1600x1200 -seed {} plasma:fractal -quality 80 \
    -interlace JPEG -sampling-factor 2x2 "$korpus/wzory/{}.jpg"
  for ((w = 0; w < 200; w++)); do
    rok=$((2015 + w / 20))
    katalog="$korpus/zdjecia/$rok/wyjazd $((w % 20 + 1))"
    ile=$(( w == 0 ? 500 : (w <= 197 ? 98 : 97) ))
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

# The limit: every photo decoded once at full size on every core, nothing else.
mapfile -t pliki < <(cd "$zrodla" && find . -name '*.jpg' | sort)
dekoduj() { (cd "$zrodla" && "$OLDPWD/build-bench/bench/kadrel-bench-dekoduj" "$rdzenie" "${pliki[@]}"); }
echo "Zdjęć: ${#pliki[@]}, rdzeni: $rdzenie" >&2
t_dek=$(najlepszy dekoduj)
PRZED=pelny t_pelny=$(najlepszy uruchom)

pelny
/usr/bin/time -v -o "$wyniki/czas" "$kadrel" --podkatalogi-jako-albumy --sprzataj --cel "$wyniki/cel" "$zrodla" >/dev/null 2>&1
szczyt=$(awk '/Maximum resident/ {printf "%.0f", $NF / 1024}' "$wyniki/czas")
# The run's budget: a quarter of the memory, at most the control group's limit, at most 2 GiB.
budzet=$(awk '/MemTotal/ {printf "%.0f", $2 / 4 / 1024}' /proc/meminfo)
[ "$budzet" -gt 2048 ] && budzet=2048
if [ -r /sys/fs/cgroup/memory.max ] && [ "$(cat /sys/fs/cgroup/memory.max)" != max ]; then
  grupa=$(( $(cat /sys/fs/cgroup/memory.max) / 1048576 ))
  [ "$grupa" -lt "$budzet" ] && budzet=$grupa
fi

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

awk -v n="${#pliki[@]}" -v rdz="$rdzenie" -v dek="$t_dek" -v pel="$t_pelny" -v opis="$t_opis" -v nazwa="$t_nazwa" \
    -v zr="$zrobione" -v wn="$w_nowym" -v st="$stary" -v sz="$szczyt" -v bu="$budzet" 'BEGIN {
  printf "%d photos in 200 folders (10 year folders above them), %d cores\n\n", n, rdz
  printf "| measurement | time (s) |\n|---|---|\n"
  printf "| bare full-size decode of every photo, %d threads (the limit) | %.3f |\n", rdz, dek
  printf "| kadrel-cli --podkatalogi-jako-albumy, a fresh gallery | %.3f |\n", pel
  printf "| re-run after one description changed | %.3f |\n", opis
  printf "| re-run after the 500-photo album was renamed (--sprzataj) | %.3f |\n\n", nazwa
  printf "| target | figure | goal | met |\n|---|---|---|---|\n"
  printf "| full run / bare decode | %.3f | <= 1.15 | %s |\n", pel / dek, (pel / dek <= 1.15 ? "yes" : "NO")
  printf "| re-run after a description changed / full run | %.1f %% | <= 5 %% | %s |\n", 100 * opis / pel, (opis / pel <= 0.05 ? "yes" : "NO")
  printf "| images made again after the rename (of the %d thumbnails now in the renamed album; the old album %s) | %d | 0 | %s |\n", wn, st, zr, (zr == 0 && wn == 500 ? "yes" : "NO")
  printf "| peak resident memory of the full run (MiB) / the budget (MiB) | %d / %d | within | %s |\n", sz, bu, (sz <= bu ? "yes" : "NO")
}'
