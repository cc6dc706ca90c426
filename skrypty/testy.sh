#!/usr/bin/env bash
# Installs what is missing, builds with the tests and runs them all: the plain build, the same
# suite under AddressSanitizer and UndefinedBehaviorSanitizer, the fuzz targets for a short
# while, and the gallery in a real browser.
set -euo pipefail
cd "$(dirname "$0")/.."
bash skrypty/zaleznosci.sh
rdzenie="$(nproc)"

echo "== testy"
bash skrypty/zbuduj.sh build-testy -DKADREL_TESTY=ON
ctest --test-dir build-testy --output-on-failure -j "$rdzenie"

echo "== testy pod ASan i UBSan"
bash skrypty/zbuduj.sh build-sanitizery -DKADREL_TESTY=ON -DKADREL_SANITIZERY=ON
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp" \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-sanitizery --output-on-failure -j "$rdzenie"

echo "== fuzzing"
bash fuzz/uruchom.sh "${KADREL_CZAS_FUZZINGU:-45}"

echo "== przeglądarka"
bash tests/przegladarka/uruchom.sh

echo "== instalacja i pakiet Debiana"
bash skrypty/sprawdz_instalacje.sh build-testy
