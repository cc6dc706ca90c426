#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The memory a run takes and how near it comes to the bare decode, in one run:
#   bash bench/pamiec_i_potok.sh
# The photos of bench/uruchom.sh (made when missing); POWTORZEN (5) runs by turns for each time.
set -euo pipefail
cd "$(dirname "$0")/.."
kopie=4

bash skrypty/zaleznosci.sh --testy time bc
bash skrypty/zbuduj.sh build-bench -DKADREL_TESTY=OFF -DKADREL_BENCH=ON -DCMAKE_BUILD_TYPE=Release >/dev/null
source bench/zdjecia.sh

rdzenie=$(nproc)
kadrel=build-bench/src/kadrel-cli
dekoduj=build-bench/bench/kadrel-bench-dekoduj
wyniki=$(mktemp -d)
trap 'rm -rf "$wyniki"' EXIT
export XDG_CACHE_HOME="$wyniki/pamiec"
pliki=("$zdjecia"/*.jpg)
pelny() { rm -rf "$XDG_CACHE_HOME" "$wyniki/galeria"; }

# Wall time of one run of the command, in seconds, from a fresh gallery and record.
czas() {
  pelny
  local t0 t1; t0=$(date +%s.%N); "$@" >/dev/null 2>&1; t1=$(date +%s.%N)
  echo "$t1 - $t0" | bc
}
# Two commands run by turns, so both meet the same moments of a shared machine: the best and the
# median time of each, "A_NAJL A_MED B_NAJL B_MED". The commands are given as two strings.
naprzemian() {
  local a=() b=()
  for ((p = 0; p < ${POWTORZEN:-5}; p++)); do
    a+=("$(eval czas "$1")"); b+=("$(eval czas "$2")")
  done
  for ciag in "${a[*]}" "${b[*]}"; do
    tr ' ' '\n' <<< "$ciag" | sort -g | awk '{t[NR] = $1} END {printf "%s %s ", t[1], t[int((NR + 1) / 2)]}'
  done
  echo
}
# Peak resident memory of one kadrel-cli run in MiB, then its wall time; the arguments are its own.
szczyt() {
  pelny
  /usr/bin/time -f '%M %e' "$kadrel" --cel "$wyniki/galeria" "$@" 2>&1 >/dev/null | tail -n 1 |
    awk '{printf "%.1f %.2f\n", $1 / 1024, $2}'
}

echo "Zdjęć: ${#pliki[@]}, rdzeni: $rdzenie" >&2
read -r k_n k_nm d_n d_nm < <(naprzemian "\"\$kadrel\" --cel \"\$wyniki/galeria\" \"\$zdjecia\"" \
  "\"\$dekoduj\" --najwieksze-najpierw $rdzenie \"\${pliki[@]}\"")
rdzen=$((rdzenie - 1))
read -r k1_n k1_nm d1_n d1_nm < <(POWTORZEN=${POWTORZEN_1:-3} naprzemian \
  "taskset -c \$rdzen \"\$kadrel\" --watki 1 --cel \"\$wyniki/galeria\" \"\$zdjecia\"" \
  "taskset -c \$rdzen \"\$dekoduj\" --najwieksze-najpierw 1 \"\${pliki[@]}\"")

read -r budzet fizyczna grupa < <(build-bench/bench/kadrel-bench-budzet)
read -r m_kor _ < <(szczyt "$zdjecia")
# 2 000 photos: the distinct photos over and over, as symlinks.
mkdir -p "$wyniki/2000"
mapfile -t jedne < <(find "$rozne" -name '*.jpg' | sort)
for ((n = 0; n < 2000; n++)); do ln -s "${jedne[n % ${#jedne[@]}]}" "$wyniki/2000/$(printf 'foto%04d' "$n").jpg"; done
read -r m_2000 t_2000 < <(szczyt "$wyniki/2000")
# The time at each budget, POWTORZEN rounds of every budget in turn, medians; the peak of one run each.
budzety=(128 256 384 512 1024)
declare -A czasyBudzetow=()
for ((r = 0; r < ${POWTORZEN:-5}; r++)); do
  for p in 0 "${budzety[@]}"; do
    opcje=(); [ "$p" -gt 0 ] && opcje=(--pamiec "$p")
    czasyBudzetow[$p]+="$(czas "$kadrel" "${opcje[@]}" --cel "$wyniki/galeria" "$zdjecia") "
  done
done
mediana() { tr ' ' '\n' <<< "$1" | grep . | sort -g | awk '{t[NR] = $1} END {print t[int((NR + 1) / 2)]}'; }
t_kor=$(mediana "${czasyBudzetow[0]}")
przeglad=""
for p in "${budzety[@]}"; do
  read -r m _ < <(szczyt --pamiec "$p" "$zdjecia")
  przeglad+="$p $m $(mediana "${czasyBudzetow[$p]}")"$'\n'
done

# A control group of 512 MiB. Where cgroup v2 has the memory controller and its root may be
# written, the run goes into a group of its own made there; elsewhere the limit is shown to the
# run in a mount namespace of its own, over the file of its own group, and the peak is read from
# the process, since no kernel limit stands then.
pelny; "$kadrel" --cel "$wyniki/bez_limitu" "$zdjecia" >/dev/null
limit=$((512 << 20))
grupa_v2=/sys/fs/cgroup/kadrel-bench-$$
if grep -qw memory /sys/fs/cgroup/cgroup.controllers 2>/dev/null && mkdir "$grupa_v2" 2>/dev/null; then
  sposob="cgroup v2 group $grupa_v2, memory.max = 512 MiB"
  echo "$limit" > "$grupa_v2/memory.max"
  echo 0 > "$grupa_v2/memory.swap.max" 2>/dev/null || true
  w_grupie() { sh -c 'echo $$ > "$1/cgroup.procs" && shift && exec "$@"' sh "$grupa_v2" "$@"; }
  read -r b_grupy _ _ < <(w_grupie build-bench/bench/kadrel-bench-budzet)
  pelny
  w_grupie /usr/bin/time -f '%M' "$kadrel" --cel "$wyniki/w_limicie" "$zdjecia" 2>"$wyniki/czas_grupy" >/dev/null && kod=0 || kod=$?
  m_grupy=$(awk 'END {printf "%.1f", $1 / 1024}' "$wyniki/czas_grupy")
  zabite=$(awk '$1 == "oom_kill" {print $2}' "$grupa_v2/memory.events")
  rmdir "$grupa_v2"
else
  sposob="simulated: mount namespace, 512 MiB bound over the run's own group's limit file"
  cel=""
  v2=$(awk -F: '$1 == "0" {print $3}' /proc/self/cgroup)
  v1=$(awk -F: '$2 ~ /(^|,)memory(,|$)/ {print $3}' /proc/self/cgroup)
  for kandydat in "/sys/fs/cgroup$v2/memory.max" "/sys/fs/cgroup/memory$v1/memory.limit_in_bytes"; do
    if [ -f "$kandydat" ]; then cel=$kandydat; break; fi
  done
  echo "$limit" > "$wyniki/limit"
  w_grupie() { unshare -m sh -c 'mount --bind "$1" "$2" && shift 2 && exec "$@"' sh "$wyniki/limit" "$cel" "$@"; }
  read -r b_grupy _ _ < <(w_grupie build-bench/bench/kadrel-bench-budzet)
  pelny
  w_grupie /usr/bin/time -f '%M' "$kadrel" --cel "$wyniki/w_limicie" "$zdjecia" 2>"$wyniki/czas_grupy" >/dev/null && kod=0 || kod=$?
  m_grupy=$(awk 'END {printf "%.1f", $1 / 1024}' "$wyniki/czas_grupy")
  zabite="-"
fi
diff -r "$wyniki/bez_limitu" "$wyniki/w_limicie" >/dev/null && takie_same=yes || takie_same=NO

awk -v rdz="$rdzenie" -v n="${#pliki[@]}" -v kn="$k_n" -v knm="$k_nm" -v dn="$d_n" -v dnm="$d_nm" \
    -v k1n="$k1_n" -v k1nm="$k1_nm" -v d1n="$d1_n" -v d1nm="$d1_nm" -v budzet="$budzet" -v fiz="$fizyczna" \
    -v grupa="$grupa" -v mkor="$m_kor" -v tkor="$t_kor" -v m2000="$m_2000" -v t2000="$t_2000" \
    -v przeglad="$przeglad" -v sposob="$sposob" -v bgr="$b_grupy" -v mgr="$m_grupy" -v kod="$kod" \
    -v zabite="$zabite" -v same="$takie_same" 'BEGIN {
  printf "%d photos, %d cores; budget of this machine %d MiB (memory %d MiB, control group limit %s)\n\n", n, rdz, budzet, fiz, grupa
  printf "| run (best / median of turns) | kadrel-cli (s) | bare decode (s) | ratio | goal | met |\n|---|---|---|---|---|---|\n"
  printf "| all cores; decode largest file first | %.3f / %.3f | %.3f / %.3f | %.3f | <= 1.05 | %s |\n", kn, knm, dn, dnm, kn / dn, (kn / dn <= 1.05 ? "yes" : "NO")
  printf "| --watki 1; decode on 1 thread, largest file first; one core | %.3f / %.3f | %.3f / %.3f | %.3f | <= 1.02 | %s |\n\n", k1n, k1nm, d1n, d1nm, k1n / d1n, (k1n / d1n <= 1.02 ? "yes" : "NO")
  printf "| peak memory (one run), all cores | MiB | time (s, median of the rounds; against the default budget) | goal | met |\n|---|---|---|---|---|\n"
  printf "| %d photos, budget %d MiB | %.1f | %.2f | <= %d | %s |\n", n, budzet, mkor, tkor, budzet + 64, (mkor <= budzet + 64 ? "yes" : "NO")
  printf "| 2000 photos, budget %d MiB | %.1f | %.2f | <= %d | %s |\n", budzet, m2000, t2000, budzet + 64, (m2000 <= budzet + 64 ? "yes" : "NO")
  k = split(przeglad, wiersze, "\n")
  for (i = 1; i <= k; i++) {
    if (split(wiersze[i], w, " ") < 3) continue
    printf "| %d photos, --pamiec %d | %.1f | %.2f (%.2f x) | <= %d | %s |\n", n, w[1], w[2], w[3], w[3] / tkor, w[1] + 64, (w[2] <= w[1] + 64 ? "yes" : "NO")
  }
  printf "\n| control group of 512 MiB | |\n|---|---|\n"
  printf "| how | %s |\n| budget the run takes in it | %d MiB |\n| peak memory | %.1f MiB |\n", sposob, bgr, mgr
  printf "| exit status, OOM kills | %d, %s |\n| gallery the same as without the limit, byte for byte | %s |\n", kod, zabite, same
}'
