#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The walk of a tree that links out of the user's photos:
#   bash bench/drzewo.sh [KADREL_CLI]
# A tree of two albums with a symlink to / and one to /proc, and a tree of 10 001 empty folders
# (past the walk's bound), each given to kadrel-cli --podkatalogi-jako-albumy. Measured: the wall
# time of the whole run (the walk, the refusal or the gallery) and its peak memory; the best of
# POWTORZEN runs (3 unless told). KADREL_CLI names another build's kadrel-cli to compare with.
set -euo pipefail
cd "$(dirname "$0")/.."

bash skrypty/zaleznosci.sh --testy time bc
kadrel="${1:-}"
if [ -z "$kadrel" ]; then
  bash skrypty/zbuduj.sh build-bench -DKADREL_TESTY=OFF -DKADREL_BENCH=ON -DCMAKE_BUILD_TYPE=Release >/dev/null
  kadrel=build-bench/src/kadrel-cli
fi

wyniki=$(mktemp -d)
trap 'rm -rf "$wyniki"' EXIT
export XDG_CACHE_HOME="$wyniki/pamiec"
linki="$wyniki/linki"
mkdir -p "$linki/lato" "$linki/zima"
convert -size 64x48 plasma:fractal "$linki/lato/l.jpg"
convert -size 64x48 plasma:fractal "$linki/zima/z.jpg"
ln -s / "$linki/dysk"
ln -s /proc "$linki/procesy"
wiele="$wyniki/wiele"
mkdir -p "$wiele"
convert -size 64x48 plasma:fractal "$wiele/a.jpg"
for ((k = 0; k < 101; k++)); do
  mkdir -p "$wiele/k$k"
  (cd "$wiele/k$k" && mkdir p{0..99})
done

# Best wall time (s) and the peak resident memory of that run (MiB), with its exit status.
zmierz() {
  local najl="" pamiec="" kod=""
  for ((p = 0; p < ${POWTORZEN:-3}; p++)); do
    rm -rf "$wyniki/cel" "$XDG_CACHE_HOME"
    local t0 t1 k=0
    t0=$(date +%s.%N)
    /usr/bin/time -f %M -o "$wyniki/czas" "$kadrel" --podkatalogi-jako-albumy --cel "$wyniki/cel" "$1" \
      >/dev/null 2>"$wyniki/bledy" || k=$?
    t1=$(date +%s.%N)
    local t; t=$(echo "$t1 - $t0" | bc)
    if [ -z "$najl" ] || [ "$(echo "$t < $najl" | bc)" -eq 1 ]; then
      najl=$t
      pamiec=$(( $(tail -n 1 "$wyniki/czas") / 1024 ))
      kod=$k
    fi
  done
  printf '%.3f | %d | %d' "$najl" "$pamiec" "$kod"
}

echo "| tree | time (s) | peak memory (MiB) | exit status |"
echo "|---|---|---|---|"
echo "| 2 albums, links to / and /proc | $(zmierz "$linki") |"
echo "| 10 001 empty folders | $(zmierz "$wiele") |"
