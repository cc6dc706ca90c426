#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Pictures of every window under Xvfb, on a folder of photos made here, and of a gallery that
# kadrel-cli makes from landscapes drawn here, as headless Chromium shows its index and a photo
# page:   bash skrypty/zrzuty.sh [KATALOG_WYJSCIA]   (default: docs/)
set -euo pipefail
cd "$(dirname "$0")/.."
wyjscie="$(realpath -m "${1:-docs}")"
bash skrypty/zaleznosci.sh --testy xvfb xauth chromium
bash skrypty/zbuduj.sh build -DKADREL_TESTY=OFF -DKADREL_ZRZUTY=ON >/dev/null
zdjecia=$(mktemp -d)
cel=$(mktemp -d)
trap 'rm -rf "$zdjecia" "$cel"' EXIT
convert -size 640x427 plasma:fractal -quality 90 "$zdjecia/Zachód słońca.jpg"
convert -size 427x640 gradient:navy-orange -quality 90 "$zdjecia/latarnia.jpg"
convert -size 640x480 pattern:checkerboard -quality 90 "$zdjecia/Łąka 2.jpg"
printf 'latarnia.jpg#Latarnia w Rozewiu\r\n' | iconv -f utf-8 -t cp1250 > "$zdjecia/opisy.txt"
# A copy from a card that stopped: the report names it, on a line of its own.
printf 'to nie jest JPEG' > "$zdjecia/zdjęcie z karty, która przestała odpowiadać w połowie kopiowania.jpg"
mkdir -p "$wyjscie"
(cd "$cel" && HOME="$cel" xvfb-run -a -s "-screen 0 1600x1200x24" "$OLDPWD/build/skrypty/zrzuty/kadrel-zrzuty" "$zdjecia" "$wyjscie")

# Eight landscapes (sky, sun, two hills, the ground; the third one upright), a gallery of them
# with two descriptions, and its index beside its first photo page.
krajobrazy="$cel/krajobrazy"
mkdir -p "$krajobrazy"
i=0
for barwy in "#4a90d9 #d6ecff #3f7d3a #6aa84f #2b5d27" "#f4a261 #ffe8cc #8d6e63 #a1887f #5d4037" \
             "#1d3557 #a8dadc #457b9d #1d6fa5 #0b3d5c" "#87ceeb #f0f8ff #7cb342 #9ccc65 #558b2f" \
             "#ff7e5f #feb47b #6d4c41 #8d6e63 #3e2723" "#5c6bc0 #e8eaf6 #78909c #90a4ae #455a64" \
             "#2a9d8f #e9f5db #8ab17d #a7c957 #386641" "#e76f51 #fcd5ce #b08968 #ddb892 #7f5539"; do
  i=$((i + 1))
  read -r niebo horyzont wzgorze blizsze ziemia <<< "$barwy"
  w=640 h=427
  [ "$i" = 3 ] && w=427 h=640
  convert -size "${w}x${h}" gradient:"$horyzont-$niebo" -fill '#fff3b0' \
    -draw "circle $((w * 3 / 4)),$((h / 5)) $((w * 3 / 4 + h / 14)),$((h / 5))" \
    -fill "$wzgorze" -draw "ellipse $((w * (i % 3 + 1) / 4)),$((h * 70 / 100)) $((w * 45 / 100)),$((h * 22 / 100)) 180,360" \
    -fill "$blizsze" -draw "ellipse $((w * (3 - i % 3) / 4)),$((h * 78 / 100)) $((w / 2)),$((h * 18 / 100)) 180,360" \
    -fill "$ziemia" -draw "rectangle 0,$((h * 78 / 100)) $w,$h" -blur 0x1.2 -quality 90 "$krajobrazy/zdjecie$i.jpg"
done
printf 'zdjecie1.jpg#Łąka nad jeziorem\r\nzdjecie3.jpg#Latarnia w Rozewiu\r\n' | iconv -f utf-8 -t cp1250 > "$krajobrazy/opisy.txt"
galeria="$(HOME="$cel" build/src/kadrel-cli --cel "$cel/galerie" --ustaw NazwaGalerii="Wakacje nad morzem" \
  --ustaw PodtytulGalerii="lipiec 2026" --ustaw PokazOpisZdjecia=T "$krajobrazy")"
for strona in index.html zdj1.htm; do
  HOME="$cel" chromium --headless=new --no-sandbox --disable-gpu --hide-scrollbars --window-size=640,700 \
    --screenshot="$cel/$strona.png" "file://$galeria$strona" > /dev/null 2>&1
done
convert "$cel/index.html.png" \( -size 12x700 xc:white \) "$cel/zdj1.htm.png" +append -resize 1000x -depth 8 \
  +repage "$wyjscie/galeria.png"
ls "$wyjscie"
