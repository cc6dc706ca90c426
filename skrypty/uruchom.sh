#!/usr/bin/env bash
# Installs what is missing, builds, and makes a gallery: skrypty/uruchom.sh [opcje] KATALOG_ZDJEC
set -euo pipefail
cd "$(dirname "$0")/.."
bash skrypty/zaleznosci.sh
bash skrypty/zbuduj.sh build -DKADREL_TESTY=OFF
if [ $# -eq 0 ]; then
  exec build/src/kadrel-cli --help
fi
exec build/src/kadrel-cli "$@"
