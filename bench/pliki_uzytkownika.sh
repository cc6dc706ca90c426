#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Peak memory and time of kadrel-cli on hostile files that hold the user's words:
#   bash bench/pliki_uzytkownika.sh [KADREL_CLI]
# an "opisy.txt" of 40 KB whose one line holds 40 000 "#", and a 300 MB "kadrel.ini" given to
# --ustawienia, and files at the bounds the program reads. Without an argument kadrel-cli is built
# in build-bench (Release). TYLKO_PIERWSZE=1 measures only the first and the last file (what an
# unbounded reader can survive).
set -euo pipefail
cd "$(dirname "$0")/.."
kadrel="${1:-}"
if [ -z "$kadrel" ]; then
  bash skrypty/zaleznosci.sh time
  bash skrypty/zbuduj.sh build-bench -DKADREL_TESTY=OFF -DKADREL_BENCH=ON -DCMAKE_BUILD_TYPE=Release >/dev/null
  kadrel=build-bench/src/kadrel-cli
fi
roboczy=$(mktemp -d)
trap 'rm -rf "$roboczy"' EXIT
export XDG_CACHE_HOME="$roboczy/pamiec"
mkdir -p "$roboczy/zdjecia"
convert -size 8x8 xc:gray "$roboczy/zdjecia/a.jpg"

{ printf 'a.jpg'; head -c 40000 /dev/zero | tr '\0' '#'; printf '\r\n'; } > "$roboczy/zdjecia/opisy.txt"
{ yes 'Opisy=Zachód słońca nad morzem, szablon opisu zdjęcia' || true; } | head -c 300000000 > "$roboczy/duzy.ini"

zmierz() {
  local opis="$1"; shift
  /usr/bin/time -v -o "$roboczy/czas" "$@" >/dev/null 2>"$roboczy/bledy" || true
  local wynik
  wynik=$(cat "$roboczy/czas")
  local pamiec czas
  pamiec=$(echo "$wynik" | awk -F': ' '/Maximum resident set size/ {printf "%.1f", $2 / 1024}')
  czas=$(echo "$wynik" | awk -F': ' '/Elapsed \(wall clock\)/ {print $2}')
  echo "| $opis | $pamiec | $czas | $(echo "$wynik" | awk -F': ' '/Exit status/ {print $2}') | $(head -c 200 "$roboczy/bledy" | head -n 1) |"
}

echo "| file | peak memory (MiB) | wall time (m:ss) | exit status | first line on standard error |"
echo "|---|---|---|---|---|"
zmierz 'opisy.txt of 40 KB, one line of 40 000 "#"' "$kadrel" --cel "$roboczy/cel" "$roboczy/zdjecia"
if [ -z "${TYLKO_PIERWSZE:-}" ]; then
  # What the earlier code could not read at all (100 KB: over 6 GB), and files at the bounds.
  { printf 'a.jpg'; head -c 100000 /dev/zero | tr '\0' '#'; printf '\r\n'; } > "$roboczy/zdjecia/opisy.txt"
  zmierz 'opisy.txt of 100 KB, one line of 100 000 "#"' "$kadrel" --cel "$roboczy/cel" "$roboczy/zdjecia"
  { printf 'a.jpg'; head -c $((16 * 1024 * 1024 - 7)) /dev/zero | tr '\0' '#'; printf '\r\n'; } > "$roboczy/zdjecia/opisy.txt"
  zmierz 'opisy.txt of 16 MiB (the bound), one line of "#"' "$kadrel" --cel "$roboczy/cel" "$roboczy/zdjecia"
  head -c $((1024 * 1024)) "$roboczy/duzy.ini" > "$roboczy/mniejszy.ini"
  rm -f "$roboczy/zdjecia/opisy.txt"
  zmierz 'kadrel.ini of 1 MiB (the bound) given to --ustawienia' "$kadrel" --ustawienia "$roboczy/mniejszy.ini" --cel "$roboczy/cel" "$roboczy/zdjecia"
fi
rm -f "$roboczy/zdjecia/opisy.txt"
zmierz 'kadrel.ini of 300 MB given to --ustawienia' "$kadrel" --ustawienia "$roboczy/duzy.ini" --cel "$roboczy/cel" "$roboczy/zdjecia"
