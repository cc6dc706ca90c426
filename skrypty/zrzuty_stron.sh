#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Pictures of the modern pages on five screens, light and dark, in headless Chromium:
#   bash skrypty/zrzuty_stron.sh [KATALOG_WYJSCIA]   (default: docs/)
set -euo pipefail
cd "$(dirname "$0")/.."
wyjscie="$(realpath -m "${1:-docs}")"
bash skrypty/zaleznosci.sh --testy chromium
rdzenie="$(nproc)"
cmake -S . -B build-testy -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKADREL_TESTY=ON >/dev/null
cmake --build build-testy --target kadrel-cli -j "$(( rdzenie < 6 ? rdzenie : 6 ))" >/dev/null
(cd tests/przegladarka && { [ -d node_modules/playwright-core ] || npm ci --no-audit --no-fund --silent; })
mkdir -p "$wyjscie"
node skrypty/zrzuty_stron.mjs "$(realpath build-testy/src/kadrel-cli)" "$wyjscie"
