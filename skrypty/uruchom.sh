#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing, builds, and starts the program: skrypty/uruchom.sh
# With arguments it runs the command-line generator instead: skrypty/uruchom.sh [opcje] KATALOG_ZDJEC
set -euo pipefail
cd "$(dirname "$0")/.."
bash skrypty/zaleznosci.sh
bash skrypty/zbuduj.sh build -DKADREL_TESTY=OFF
if [ $# -gt 0 ]; then
  exec build/src/kadrel-cli "$@"
fi
exec build/src/kadrel
