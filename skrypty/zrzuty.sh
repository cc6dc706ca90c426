#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Pictures of every window under Xvfb, on a folder of photos made here:
#   bash skrypty/zrzuty.sh [KATALOG_WYJSCIA]   (default: docs/)
set -euo pipefail
cd "$(dirname "$0")/.."
wyjscie="$(realpath -m "${1:-docs}")"
bash skrypty/zaleznosci.sh --testy xvfb xauth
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
ls "$wyjscie"
