#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A gallery run with videos, as a user starts it: kadrel-cli --filmy on a folder of 20 photos, a
# minute of 1080p30 H.264 + AAC (remuxed) and the same minute as HEVC + AAC (transcoded), for the
# classic pages (the transcode's long side 520), the pages for phones (1040) and the modern pages
# (2400, so the 1080p picture keeps its size):
#   bash bench/galeria_filmow.sh
# It prints the wall time and the peak resident memory of the whole process, the same run
# without the videos, the re-run (which makes nothing), and how long the program takes to end
# after Ctrl-C in the middle of the transcode. WATKI workers (6, so a shared machine keeps its
# other cores). The sources are made with the ffmpeg program (Debian's, in the bench only).
# Nothing it writes is committed.
set -euo pipefail
cd "$(dirname "$0")/.."

bash skrypty/zaleznosci.sh ffmpeg time bc imagemagick
bash skrypty/zbuduj.sh build-bench -DKADREL_TESTY=OFF -DKADREL_BENCH=ON -DCMAKE_BUILD_TYPE=Release >/dev/null
cli="$(realpath build-bench/src/kadrel-cli)"
wyniki=$(mktemp -d)
trap 'rm -rf "$wyniki"' EXIT
mkdir -p "$wyniki/zdjecia" "$wyniki/filmy"

obraz="testsrc2=size=1920x1080:rate=30,noise=alls=8:allf=t"
ffmpeg -v error -f lavfi -i "$obraz" -f lavfi -i sine=frequency=440:sample_rate=48000 -t 60 \
  -c:v libx264 -preset veryfast -crf 20 -pix_fmt yuv420p -c:a aac -b:a 128k -ac 2 "$wyniki/filmy/h264.mp4"
ffmpeg -v error -f lavfi -i "$obraz" -f lavfi -i sine=frequency=440:sample_rate=48000 -t 60 \
  -c:v libx265 -preset ultrafast -x265-params log-level=none -tag:v hvc1 -pix_fmt yuv420p -c:a aac -b:a 128k -ac 2 \
  "$wyniki/filmy/hevc.mov"
for ((i = 1; i <= 20; i++)); do
  convert -size 4000x3000 plasma:fractal -quality 92 "$wyniki/zdjecia/zdjecie$i.jpg"
done
cp "$wyniki"/zdjecia/*.jpg "$wyniki/filmy/"

# Wall seconds and peak resident MiB of one run into a fresh target: "wall mib".
przebieg() {
  local cel="$1"; shift
  HOME="$wyniki" /usr/bin/time -f '%e %M' -o "$wyniki/czas" "$cli" --watki "${WATKI:-6}" --cel "$cel" "$@" >/dev/null 2>&1
  awk '{printf "%.2f %.0f\n", $1, $2 / 1024}' "$wyniki/czas"
}

echo "$(nproc) cores, $(ffmpeg -version | head -1 | cut -d' ' -f1-3)"
echo
echo "| run | wall (s) | peak resident (MiB) |"
echo "|---|---|---|"
for rodzaj in klasyczne telefony nowoczesne; do
  opcje=(--filmy)
  [ "$rodzaj" = telefony ] && opcje+=(--strony-responsywne)
  [ "$rodzaj" = nowoczesne ] && opcje+=(--strony-nowoczesne)
  read -r w m <<<"$(przebieg "$wyniki/cel-zdjecia-$rodzaj" "${opcje[@]}" "$wyniki/zdjecia")"
  echo "| $rodzaj, 20 photos of 12 Mpx | $w | $m |"
  read -r w m <<<"$(przebieg "$wyniki/cel-$rodzaj" "${opcje[@]}" "$wyniki/filmy")"
  echo "| $rodzaj, the same and 2 minutes of 1080p video (1 remuxed, 1 transcoded) | $w | $m |"
  read -r w m <<<"$(przebieg "$wyniki/cel-$rodzaj" "${opcje[@]}" "$wyniki/filmy")"
  echo "| $rodzaj, the same again (nothing to make) | $w | $m |"
done

# Ctrl-C 4 s into a run for phones, when the photos, the remux and the stills are done and the
# transcode is under way: how long until the program has ended.
HOME="$wyniki" "$cli" --watki "${WATKI:-6}" --filmy --strony-responsywne --cel "$wyniki/cel-przerwany" \
  "$wyniki/filmy" >/dev/null 2>&1 &
pid=$!
sleep 4
poczatek=$(date +%s.%N)
kill -INT "$pid"
wait "$pid" || true
koniec=$(date +%s.%N)
echo
echo "Ctrl-C 4 s into the run for phones (the transcode under way): the program ended $(echo "$koniec - $poczatek" | bc -l | xargs printf '%.2f') s later."
echo "Published videos in the stopped gallery: $(ls "$wyniki/cel-przerwany/galeria zdjęć/" | grep 'film_' || true)"
echo "Its temporary files: $(ls -A "$wyniki/cel-przerwany/galeria zdjęć/" | grep -c '\.tmp$' || true)"
