#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing, builds with the tests and runs them all: the plain build, the same
# suite under AddressSanitizer and UndefinedBehaviorSanitizer, the core's tests under
# ThreadSanitizer, the fuzz targets for a short while, and the gallery in a real browser.
# Every build treats a compiler warning as an error.
set -euo pipefail
cd "$(dirname "$0")/.."
bash skrypty/zaleznosci.sh --testy
rdzenie="$(nproc)"

echo "== testy"
# The bench's programs and the tool that takes the pictures of docs/ are built too, so that a
# change that breaks them fails here rather than when someone next measures or takes pictures.
bash skrypty/zbuduj.sh build-testy -DKADREL_TESTY=ON -DKADREL_WERROR=ON -DKADREL_BENCH=ON -DKADREL_ZRZUTY=ON
ctest --test-dir build-testy --output-on-failure -j "$rdzenie"

echo "== testy pod ASan i UBSan"
bash skrypty/zbuduj.sh build-sanitizery -DKADREL_TESTY=ON -DKADREL_SANITIZERY=ON -DKADREL_WERROR=ON
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-sanitizery --output-on-failure -j "$rdzenie"

echo "== testy rdzenia pod TSan"
cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKADREL_TESTY=ON -DKADREL_TSAN=ON \
  -DKADREL_WERROR=ON > /dev/null
cmake --build build-tsan --target testy_rdzenia
# This ThreadSanitizer cannot map its shadow memory when the kernel randomises more address bits.
bez_losowania=()
if [ "$(cat /proc/sys/vm/mmap_rnd_bits 2>/dev/null || echo 0)" -gt 28 ]; then
  bez_losowania=(setarch "$(uname -m)" -R)
fi
TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1:suppressions=$PWD/tests/tsan.supp" \
  "${bez_losowania[@]}" ctest --test-dir build-tsan --output-on-failure -j "$rdzenie"

echo "== fuzzing"
bash fuzz/uruchom.sh "${KADREL_CZAS_FUZZINGU:-45}"

echo "== przeglądarka"
bash tests/przegladarka/uruchom.sh

echo "== instalacja i pakiet Debiana"
bash skrypty/sprawdz_instalacje.sh build-testy
