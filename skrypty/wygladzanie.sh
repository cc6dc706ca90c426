#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The picture of docs/wygladzanie.png: the thumbnails of the bench's photos made by kadrel-cli
# without smoothing (top row) and with --wygladzanie (bottom row), shown at twice their size
# pixel for pixel. Needs the bench's photos (bash bench/uruchom.sh fetches them) and ImageMagick.
#   bash skrypty/wygladzanie.sh [PLIK_WYJSCIA]
set -euo pipefail
cd "$(dirname "$0")/.."
wyjscie="${1:-docs/wygladzanie.png}"
zrodla=bench/zdjecia/deb/rozpakowane/usr/share/backgrounds/mate
[ -d "$zrodla" ] || { echo "Brak zdjęć: najpierw bash bench/uruchom.sh" >&2; exit 1; }
bash skrypty/zbuduj.sh build >/dev/null

robocze=$(mktemp -d)
trap 'rm -rf "$robocze"' EXIT
mkdir -p "$robocze/zdjecia"
for nazwa in abstract/Elephants_5640x3172 nature/Blinds nature/Wood nature/Storm nature/RainDrops nature/Dune; do
  cp "$zrodla/$nazwa.jpg" "$robocze/zdjecia/$(basename "$nazwa" | tr 'A-Z' 'a-z').jpg"
done
export XDG_CACHE_HOME="$robocze/pamiec"
build/src/kadrel-cli --cel "$robocze/zwykle" "$robocze/zdjecia" >/dev/null
build/src/kadrel-cli --wygladzanie --cel "$robocze/gladkie" "$robocze/zdjecia" >/dev/null
rzad() { montage "$1"/maly_*.jpg -filter point -resize 200% -tile x1 -geometry +6+6 -background white "$2"; }
rzad "$robocze/zwykle/galeria zdjęć" "$robocze/zwykle.png"
rzad "$robocze/gladkie/galeria zdjęć" "$robocze/gladkie.png"
convert -background white -fill black -pointsize 16 \
  label:"Bez wygładzania (próbkowanie najbliższym pikselem)" "$robocze/zwykle.png" \
  label:"Wygładzaj zmniejszone zdjęcia (uśrednianie)" "$robocze/gladkie.png" -gravity west -append "$wyjscie"
echo "$wyjscie"
