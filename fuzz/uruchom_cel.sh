#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs one libFuzzer target and judges the run by what the fuzzer did, not only by what it left:
#   bash fuzz/uruchom_cel.sh PROGRAM KORPUS SEKUNDY KATALOG_PRZEBIEGU [REGRESJA]...
# The kept regression inputs run first, each once. The run fails when the target ends with an
# error, runs no input, or leaves a failing input in KATALOG_PRZEBIEGU (this run's own folder, so
# what an earlier run found never fails a later one). The fuzzer's log stays there too.
set -uo pipefail
program="$1" korpus="$2" sekundy="$3" przebieg="$4"
shift 4
nazwa="$(basename "$program")"
mkdir -p "$przebieg"
dziennik="$przebieg/$nazwa.log"

if [ $# -gt 0 ]; then
  "$program" "$@" > "$dziennik" 2>&1
  kod=$?
  wykonane="$(grep -c '^Executed ' "$dziennik")"
  if [ "$kod" -ne 0 ] || [ "$wykonane" -ne $# ]; then
    echo "$nazwa: a kept regression input fails again (status $kod, $wykonane of $# run); log: $dziennik"
    tail -n 40 "$dziennik"
    exit 1
  fi
fi

echo "$nazwa: ${sekundy} s"
"$program" -max_total_time="$sekundy" -max_len=65536 -timeout=10 -rss_limit_mb=1024 \
  -artifact_prefix="$przebieg/$nazwa-" "$korpus" > "$dziennik" 2>&1
kod=$?
grep -E '^(Done [0-9]+ runs|==[0-9]+==ERROR|SUMMARY)' "$dziennik"
znalezione=("$przebieg/$nazwa"-*)
if [ -e "${znalezione[0]}" ]; then
  echo "$nazwa found a failing input: ${znalezione[*]}"
  exit 1
fi
if [ "$kod" -ne 0 ]; then
  echo "$nazwa ended with status $kod; log: $dziennik"
  tail -n 40 "$dziennik"
  exit 1
fi
uruchomienia="$(sed -n 's/^Done \([0-9]*\) runs.*/\1/p' "$dziennik" | tail -n 1)"
if [ -z "$uruchomienia" ] || [ "$uruchomienia" -eq 0 ]; then
  echo "$nazwa ran no input; log: $dziennik"
  tail -n 40 "$dziennik"
  exit 1
fi
