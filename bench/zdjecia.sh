# SPDX-License-Identifier: MIT
# The photos the bench measures, made when missing, sourced by its scripts from the tree's root:
# $robocze (bench/zdjecia) and $zdjecia, the folder of 16 wallpapers x $kopie copies.
robocze="$PWD/bench/zdjecia"
zdjecia="$robocze/zbior"
mkdir -p "$robocze"
if [ ! -d "$robocze/deb" ]; then
  mkdir -p "$robocze/deb"
  (cd "$robocze/deb" && apt-get download mate-backgrounds >/dev/null 2>&1 && dpkg -x mate-backgrounds_*.deb rozpakowane)
fi
if [ "$(find "$zdjecia" -name '*.jpg' 2>/dev/null | wc -l)" -ne $((16 * kopie)) ]; then
  rm -rf "$zdjecia"; mkdir -p "$zdjecia"
  n=0
  while IFS= read -r plik; do
    for ((k = 1; k <= kopie; k++)); do
      n=$((n + 1)); cp "$plik" "$zdjecia/$(printf 'foto%04d' "$n").jpg"
    done
  done < <(find "$robocze/deb/rozpakowane" -iname '*.jpg' | sort)
fi
# One 18-megapixel photo, baseline and progressive, for peak memory.
if [ ! -f "$robocze/18mpx_baseline.jpg" ]; then
  zrodlo=$(find "$robocze/deb/rozpakowane" -name 'Elephants_5640x3172.jpg')
  convert "$zrodlo" -resize '5196x3464!' -quality 92 "$robocze/18mpx_baseline.jpg"
  convert "$zrodlo" -resize '5196x3464!' -quality 92 -interlace JPEG "$robocze/18mpx_progresywny.jpg"
fi
