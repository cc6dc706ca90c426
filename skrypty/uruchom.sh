#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what the program needs, builds it, and starts it in the caller's folder, where it keeps
# its kadrel.ini:   bash skrypty/uruchom.sh
# With arguments it runs the command-line generator instead, the paths taken from the caller's
# folder:           bash skrypty/uruchom.sh [OPCJA]... KATALOG_ZDJEC
# Only the gallery's folder goes to standard output; installing and building report on standard error.
set -euo pipefail
korzen="$(cd "$(dirname "$0")/.." && pwd)"
if [ $# -eq 0 ] && [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}${QT_QPA_PLATFORM:-}" ]; then
  cat >&2 <<KONIEC
uruchom.sh: program kadrel potrzebuje pulpitu graficznego (ekranu), a zmienne DISPLAY
i WAYLAND_DISPLAY są puste. Bez okien galerię tworzy polecenie dla terminala, np.:
  bash $0 --cel ~/galerie ~/Zdjęcia
(opis opcji: bash $0 --help).
KONIEC
  exit 1
fi
bash "$korzen/skrypty/zaleznosci.sh" >&2
bash "$korzen/skrypty/zbuduj.sh" "$korzen/build" -DKADREL_TESTY=OFF >&2
if [ $# -gt 0 ]; then
  exec "$korzen/build/src/kadrel-cli" "$@"
fi
exec "$korzen/build/src/kadrel"
