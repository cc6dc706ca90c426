# SPDX-License-Identifier: MIT
# The photos the bench measures, made when missing, sourced by its scripts from the tree's root.
# $rozne (bench/zdjecia/rozne): every distinct photo once. The JPEG photographs that Debian's
# wallpaper packages ship (mate-backgrounds, plasma-workspace-wallpapers, ukui-wallpapers,
# lomiri-wallpapers, lomiri-wallpapers-20.04; their previews left out, each picture at its largest
# size), as they are: baseline and
# progressive, 4:2:0, 4:2:2 and 4:4:4, grey, 0.9 to 24 megapixels, quality 70 to 100; and sizes
# of 1 to 40 megapixels made from four of them by ImageMagick (Lanczos), landscape and portrait,
# baseline and progressive by turns, quality 85 to 92.
# $zdjecia (bench/zdjecia/zbior): $kopie copies of each (4 unless set), under distinct names.
# $robocze also holds one 18-megapixel photo, baseline and progressive, for peak memory.
robocze="$PWD/bench/zdjecia"
rozne="$robocze/rozne"
zdjecia="$robocze/zbior"
kopie="${kopie:-4}"
mkdir -p "$robocze"
pakiety=(mate-backgrounds plasma-workspace-wallpapers ukui-wallpapers lomiri-wallpapers lomiri-wallpapers-20.04)
if [ ! -f "$robocze/deb/gotowe" ]; then
  rm -rf "$robocze/deb"; mkdir -p "$robocze/deb"
  (cd "$robocze/deb" && apt-get download "${pakiety[@]}" >/dev/null 2>&1 &&
    for d in *.deb; do dpkg -x "$d" rozpakowane; done && touch gotowe)
fi
if [ ! -f "$rozne/gotowe" ]; then
  rm -rf "$rozne"; mkdir -p "$rozne"
  # A wallpaper shipped at several sizes is taken once, at its largest.
  find "$robocze/deb/rozpakowane" -iname '*.jpg' ! -iname 'screenshot*' -printf '%s %p\n' |
    awk '{p = $2; n = split(p, c, "/"); k = c[n]; sub(/\.[^.]*$/, "", k)
          if (c[n - 2] == "contents") { k = c[n - 3]; if (c[n - 1] ~ /dark/) k = k "_dark" }
          if ($1 > r[k]) { r[k] = $1; w[k] = p } } END {for (k in w) print k, w[k]}' | sort |
    while read -r nazwa plik; do cp "$plik" "$rozne/w_$nazwa.jpg"; done
  # Made sizes: megapixels, source, progressive or not, quality, sampling, turned.
  while read -r mpx zrodlo prog jakosc probki obrot; do
    plik=$(find "$robocze/deb/rozpakowane" -name "$zrodlo" | head -n 1)
    wymiar=$(identify -format '%w %h' "$plik" | awk -v m="$mpx" '{k = sqrt(m * 1e6 / ($1 * $2)); printf "%dx%d!", $1 * k, $2 * k}')
    opcje=(-filter Lanczos -resize "$wymiar" -quality "$jakosc" -sampling-factor "$probki")
    [ "$prog" = p ] && opcje+=(-interlace JPEG)
    [ "$obrot" = t ] && opcje+=(-rotate 90)
    echo "$plik ${opcje[*]} $rozne/g$(printf '%02d' "$mpx")mpx_${prog}_$zrodlo"
  done <<'KONIEC' | xargs -P 6 -L 1 convert
1 Kleiber_by_Lukas_Baubkus.jpg b 90 2x2 n
2 Painting-Colors_by__herobrine7gamer.jpg p 85 2x2 n
3 Elephants_5640x3172.jpg b 92 2x1 t
5 Kleiber_by_Lukas_Baubkus.jpg p 90 2x2 n
6 Fossa_by_Jasper_Roks.jpg b 90 2x2 n
8 Painting-Colors_by__herobrine7gamer.jpg b 92 1x1 n
10 Elephants_5640x3172.jpg p 90 2x2 n
12 Kleiber_by_Lukas_Baubkus.jpg b 88 2x2 t
14 Fossa_by_Jasper_Roks.jpg p 85 2x2 n
16 Painting-Colors_by__herobrine7gamer.jpg p 90 2x2 n
18 Elephants_5640x3172.jpg b 90 2x2 n
20 Kleiber_by_Lukas_Baubkus.jpg p 92 2x1 n
24 Painting-Colors_by__herobrine7gamer.jpg b 90 2x2 t
28 Fossa_by_Jasper_Roks.jpg b 88 2x2 n
32 Kleiber_by_Lukas_Baubkus.jpg p 90 2x2 n
36 Elephants_5640x3172.jpg b 85 2x2 n
40 Painting-Colors_by__herobrine7gamer.jpg p 90 2x2 n
KONIEC
  touch "$rozne/gotowe"
fi
if [ "$(find "$zdjecia" -name '*.jpg' 2>/dev/null | wc -l)" -ne $(($(find "$rozne" -name '*.jpg' | wc -l) * kopie)) ]; then
  rm -rf "$zdjecia"; mkdir -p "$zdjecia"
  n=0
  for ((k = 1; k <= kopie; k++)); do
    for plik in "$rozne"/*.jpg; do
      n=$((n + 1)); cp "$plik" "$zdjecia/$(printf 'foto%04d' "$n").jpg"
    done
  done
fi
# One 18-megapixel photo, baseline and progressive, for peak memory.
if [ ! -f "$robocze/18mpx_baseline.jpg" ]; then
  zrodlo=$(find "$robocze/deb/rozpakowane" -name 'Elephants_5640x3172.jpg')
  convert "$zrodlo" -resize '5196x3464!' -quality 92 "$robocze/18mpx_baseline.jpg"
  convert "$zrodlo" -resize '5196x3464!' -quality 92 -interlace JPEG "$robocze/18mpx_progresywny.jpg"
fi
