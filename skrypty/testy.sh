#!/usr/bin/env bash
# Installs what is missing, builds with the tests and runs them all.
set -euo pipefail
cd "$(dirname "$0")/.."
bash skrypty/zaleznosci.sh
bash skrypty/zbuduj.sh build-testy -DKADREL_TESTY=ON
ctest --test-dir build-testy --output-on-failure -j "$(nproc)"
