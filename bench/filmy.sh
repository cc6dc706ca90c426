#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The video layer against real time and against the ffmpeg program doing the same work:
#   bash bench/filmy.sh
# Sources are made here with the ffmpeg program (Debian's ffmpeg package, used by this bench
# only): one minute of 1080p30 H.264 + AAC in MP4 (remuxed), the same minute as HEVC + AAC in MOV
# (transcoded), and five seconds of 2160p30 HEVC, all of a moving test picture with noise, so
# the encoder has a camera's kind of work. Every time is the best of POWTORZEN runs (3), taken in
# turn with the peer's. Nothing it writes is committed.
set -euo pipefail
cd "$(dirname "$0")/.."

bash skrypty/zaleznosci.sh ffmpeg time bc
bash skrypty/zbuduj.sh build-bench -DKADREL_TESTY=OFF -DKADREL_BENCH=ON -DCMAKE_BUILD_TYPE=Release >/dev/null
narzedzie=build-bench/bench/kadrel-bench-filmy
wyniki=$(mktemp -d)
trap 'rm -rf "$wyniki"' EXIT

obraz="testsrc2=size=%s:rate=30,noise=alls=8:allf=t"
ffmpeg -v error -f lavfi -i "$(printf "$obraz" 1920x1080)" -f lavfi -i sine=frequency=440:sample_rate=48000 -t 60 \
  -c:v libx264 -preset veryfast -crf 20 -pix_fmt yuv420p -c:a aac -b:a 128k -ac 2 "$wyniki/h264.mp4"
ffmpeg -v error -f lavfi -i "$(printf "$obraz" 1920x1080)" -f lavfi -i sine=frequency=440:sample_rate=48000 -t 60 \
  -c:v libx265 -preset ultrafast -x265-params log-level=none -tag:v hvc1 -pix_fmt yuv420p -c:a aac -b:a 128k -ac 2 \
  "$wyniki/hevc.mov"
ffmpeg -v error -f lavfi -i "$(printf "$obraz" 3840x2160)" -t 5 \
  -c:v libx265 -preset ultrafast -x265-params log-level=none -tag:v hvc1 -pix_fmt yuv420p "$wyniki/hevc4k.mov"

# Wall and CPU seconds of one run: "wall cpu".
czasy() {
  /usr/bin/time -f '%e %U %S' -o "$wyniki/czas" "$@" >/dev/null 2>&1
  awk '{printf "%.3f %.3f\n", $1, $2 + $3}' "$wyniki/czas"
}

przekoduj_ffmpeg=(ffmpeg -v error -y -i "$wyniki/hevc.mov" -map 0:v:0 -map '0:a:0?' -map_metadata -1 -c:v libx264
  -preset medium -crf 23 -pix_fmt yuv420p -c:a aac -b:a 128k -ac 2 -movflags +faststart "$wyniki/ffmpeg.mp4")

najl_k="999999 0"; najl_f="999999 0"
for ((p = 0; p < ${POWTORZEN:-3}; p++)); do
  k=$(czasy "$narzedzie" publikuj "$wyniki/hevc.mov" "$wyniki/kadrel.mp4" 1920 0)
  f=$(czasy "${przekoduj_ffmpeg[@]}")
  najl_k=$(echo "$k $najl_k" | awk '{print ($1 < $3 ? $1 " " $2 : $3 " " $4)}')
  najl_f=$(echo "$f $najl_f" | awk '{print ($1 < $3 ? $1 " " $2 : $3 " " $4)}')
done
remux=$("$narzedzie" publikuj "$wyniki/h264.mp4" "$wyniki/remux.mp4")
echo "$(nproc) cores, $(ffmpeg -version | head -1 | cut -d' ' -f1-3)"
echo
echo "| measurement | result |"
echo "|---|---|"
echo "| remux, 60 s of 1080p30 H.264 + AAC | $(echo "$remux" | sed -E 's/.* in ([0-9.]+ s) \(([0-9.]+x) real time\).*/\1, \2 real time/') |"
read -r kw kc <<<"$najl_k"; read -r fw fc <<<"$najl_f"
echo "| transcode HEVC 1080p to H.264 (CRF 23, medium) + AAC, 60 s: kadrel wall / CPU | $kw s / $kc s |"
echo "| the same with the ffmpeg program: wall / CPU | $fw s / $fc s |"
echo "| kadrel / ffmpeg, wall (goal <= 1.1) | $(echo "$kw / $fw" | bc -l | xargs printf '%.2f') |"
echo "| kadrel / ffmpeg, CPU | $(echo "$kc / $fc" | bc -l | xargs printf '%.2f') |"
echo "| output sizes, kadrel / ffmpeg (bytes) | $(stat -c %s "$wyniki/kadrel.mp4") / $(stat -c %s "$wyniki/ffmpeg.mp4") |"
echo
echo "| memory: source, largest side out, threads | peak above the start (MiB) | PamiecPublikacji (MiB) |"
echo "|---|---|---|"
szczyt() { "$narzedzie" publikuj "$1" "$wyniki/m.mp4" "$2" "$3" | sed -E 's/.*peak ([0-9.]+) MiB.*estimate ([0-9.]+) MiB/\1 | \2/'; }
echo "| H.264 1080p remux | $("$narzedzie" publikuj "$wyniki/h264.mp4" "$wyniki/m.mp4" | sed -E 's/.*peak ([0-9.]+) MiB.*estimate ([0-9.]+) MiB/\1 | \2/') |"
for zrodlo in hevc.mov:1080p hevc4k.mov:2160p; do
  for bok in 520 1920; do
    for watki in 1 4 0; do
      echo "| HEVC ${zrodlo#*:}, $bok, ${watki/#0/all} | $(szczyt "$wyniki/${zrodlo%%:*}" $bok $watki) |"
    done
  done
done
for zrodlo in h264.mp4 hevc.mov hevc4k.mov; do
  "$narzedzie" klatka "$wyniki/$zrodlo" | sed "s/^/still frame of $zrodlo: /"
done
