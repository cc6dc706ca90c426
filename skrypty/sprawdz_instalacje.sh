#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs a built tree into a temporary prefix and checks every installed file, then makes the
# Debian package from it and checks that: skrypty/sprawdz_instalacje.sh [BUILD_FOLDER]
set -euo pipefail
cd "$(dirname "$0")/.."
budowa="$(realpath "${1:-build}")"
zrodla="$PWD"
bash skrypty/zaleznosci.sh desktop-file-utils man-db dpkg-dev file strace librsvg2-bin

tymczasowy="$(mktemp -d)"
trap 'rm -rf "$tymczasowy"' EXIT
prefiks="$tymczasowy/prefiks"
blad() { echo "sprawdz_instalacje: $*" >&2; exit 1; }

wersja="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$budowa/CMakeCache.txt")"
[ -n "$wersja" ] || blad "no project version in $budowa/CMakeCache.txt"

cmake --install "$budowa" --prefix "$prefiks" > /dev/null

oczekiwane="bin/kadrel
bin/kadrel-cli
share/applications/kadrel.desktop
share/icons/hicolor/scalable/apps/kadrel.svg
share/kadrel/translations/qtbase_pl.qm
share/man/man1/kadrel-cli.1"
zainstalowane="$(cd "$prefiks" && find . -type f -o -type l | sed 's|^\./||' | LC_ALL=C sort)"
[ "$zainstalowane" = "$oczekiwane" ] || blad "installed files differ:
$(diff <(echo "$oczekiwane") <(echo "$zainstalowane") || true)"

echo "-- kadrel.desktop"
pulpit="$prefiks/share/applications/kadrel.desktop"
desktop-file-validate "$pulpit"
for linia in 'Name=Kadrel' 'GenericName=Generator galerii zdjęć' 'Comment=Tworzy galerię HTML ze zdjęć JPEG i ich opisów' \
             'Exec=kadrel' 'Icon=kadrel' 'Categories=Graphics;Photography;'; do
  grep -qxF "$linia" "$pulpit" || blad "kadrel.desktop lacks $linia"
done

echo "-- kadrel.svg"
rsvg-convert -w 48 -h 48 -o "$tymczasowy/ikona.png" "$prefiks/share/icons/hicolor/scalable/apps/kadrel.svg"
[ "$(identify -format '%wx%h %[opaque]' "$tymczasowy/ikona.png" | tr A-Z a-z)" = "48x48 false" ] \
  || blad "the icon does not render at 48x48 with its transparent corners"

echo "-- kadrel-cli.1"
strona="$prefiks/share/man/man1/kadrel-cli.1"
ostrzezenia="$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$strona" 2>&1 > "$tymczasowy/man.txt")"
[ -z "$ostrzezenia" ] || blad "man -l warns: $ostrzezenia"
grep -q "kadrel-cli - tworzy galerię HTML ze zdjęć JPEG" "$tymczasowy/man.txt" || blad "man -l shows no NAZWA line"
grep -qF "Kadrel $wersja" "$tymczasowy/man.txt" || blad "the manual page does not name version $wersja"
for opcja in $("$prefiks/bin/kadrel-cli" --help | grep -oE -- '--[a-z]+' | sort -u); do
  grep -qF -- "$opcja" "$tymczasowy/man.txt" || blad "the manual page lacks $opcja"
done

echo "-- kadrel-cli"
[ "$("$prefiks/bin/kadrel-cli" --version)" = "kadrel-cli (Kadrel) $wersja" ] || blad "kadrel-cli --version"
mkdir -p "$tymczasowy/dom" "$tymczasowy/Zdjęcia"
convert -size 64x48 gradient:red-blue "$tymczasowy/Zdjęcia/pierwsze.jpg"
convert -size 40x60 plasma:fractal -seed 3 "$tymczasowy/Zdjęcia/drugie.jpg"
printf 'drugie.jpg#Drugie zdj\xeacie\r\n' > "$tymczasowy/Zdjęcia/opisy.txt"
printf 'KatalogDocelowy=%s/cel/\r\nOpisZdjecia=T\r\nGaleria.NazwaGalerii=Próba\r\n' "$tymczasowy" \
  | iconv -f UTF-8 -t WINDOWS-1250 > "$tymczasowy/kadrel.ini"
galeria="$(HOME="$tymczasowy/dom" "$prefiks/bin/kadrel-cli" --ustawienia "$tymczasowy/kadrel.ini" "$tymczasowy/Zdjęcia")"
[ "$galeria" = "$tymczasowy/cel/próba/" ] || blad "the gallery went to $galeria"
for plik in index.html zdj1.htm zdj2.htm ani1.htm ani2.htm maly_pierwsze.jpg duzy_drugie.jpg; do
  [ -s "$galeria$plik" ] || blad "the gallery lacks $plik"
done
grep -q "Drugie zdj" "$galeria/zdj1.htm" || blad "the description is not on its page"

echo "-- kadrel"
# The window runs until it is closed; still running after a few seconds means it started.
mkdir -p "$tymczasowy/start"
set +e
(cd "$tymczasowy/start" && HOME="$tymczasowy/dom" QT_QPA_PLATFORM=offscreen \
  strace -f -qq -e trace=openat -o "$tymczasowy/otwarte.txt" timeout 5 "$prefiks/bin/kadrel")
kod=$?
set -e
[ "$kod" -eq 124 ] || blad "kadrel ended with $kod instead of running"
grep -F "$prefiks/share/kadrel/translations/qtbase_pl.qm" "$tymczasowy/otwarte.txt" | grep -qv ENOENT \
  || blad "kadrel did not open its installed Polish texts"
if grep -F -e "$budowa" -e "$zrodla/" "$tymczasowy/otwarte.txt" | grep -v ENOENT; then
  blad "kadrel opened files of the build or source tree"
fi

echo "-- cpack -G DEB"
rm -f "$budowa"/kadrel_*.deb
(cd "$budowa" && cpack -G DEB > /dev/null)
pakiet="$(ls "$budowa"/kadrel_*.deb)"
[ "$(dpkg-deb -f "$pakiet" Package Version)" = "Package: kadrel
Version: $wersja" ] || blad "package name or version"
[ -n "$(dpkg-deb -f "$pakiet" Maintainer)" ] || blad "no maintainer"
[ -n "$(dpkg-deb -f "$pakiet" Description)" ] || blad "no description"
zaleznosci="$(dpkg-deb -f "$pakiet" Depends)"
for biblioteka in libqt6widgets6 libqt6core6 libjpeg62-turbo libexif12; do
  [[ "$zaleznosci" == *"$biblioteka "* ]] || blad "Depends lacks $biblioteka: $zaleznosci"
done
w_pakiecie="$(dpkg-deb --fsys-tarfile "$pakiet" | tar -t | grep -v '/$' | sed 's|^\./usr/||' | LC_ALL=C sort)"
[ "$w_pakiecie" = "$oczekiwane" ] || blad "the package holds other files:
$(diff <(echo "$oczekiwane") <(echo "$w_pakiecie") || true)"
echo "instalacja i pakiet w porządku: $pakiet"
