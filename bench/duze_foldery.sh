#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The list load, ZapiszOpisy and a generation on folders of 1 000, 2 500 and 5 000 small photos:
#   bash bench/duze_foldery.sh
set -euo pipefail
cd "$(dirname "$0")/.."
bash skrypty/zaleznosci.sh --testy
bash skrypty/zbuduj.sh build-bench -DKADREL_TESTY=OFF -DKADREL_BENCH=ON -DCMAKE_BUILD_TYPE=Release >/dev/null
roboczy=$(mktemp -d)
trap 'rm -rf "$roboczy"' EXIT
echo "$(nproc) cores"
build-bench/bench/kadrel-bench-duze "$roboczy" 1000 2500 5000
