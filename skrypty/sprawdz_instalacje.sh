#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs a built tree into a temporary prefix and checks every installed file, then builds the
# Debian packages (skrypty/pakiet.sh) and checks them: skrypty/sprawdz_instalacje.sh [BUILD_FOLDER]
set -euo pipefail
cd "$(dirname "$0")/.."
budowa="$(realpath "${1:-build}")"
zrodla="$PWD"
bash skrypty/zaleznosci.sh --testy desktop-file-utils appstream man-db dpkg-dev file strace librsvg2-bin lintian \
  xvfb xauth x11-utils

tymczasowy="$(mktemp -d)"
trap 'rm -rf "$tymczasowy"' EXIT
prefiks="$tymczasowy/prefiks"
blad() { echo "sprawdz_instalacje: $*" >&2; exit 1; }

wersja="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$budowa/CMakeCache.txt")"
[ -n "$wersja" ] || blad "no project version in $budowa/CMakeCache.txt"
id="$(sed -n 's/^set(KADREL_ID \(.*\))$/\1/p' CMakeLists.txt)"
[ -n "$id" ] || blad "no KADREL_ID in CMakeLists.txt"

cmake --install "$budowa" --prefix "$prefiks" > /dev/null

oczekiwane="bin/kadrel
bin/kadrel-cli
share/applications/$id.desktop
share/bash-completion/completions/kadrel-cli
share/doc/kadrel/changelog.gz
share/doc/kadrel/copyright
share/icons/hicolor/scalable/apps/$id.svg
share/man/man1/kadrel-cli.1.gz
share/man/man1/kadrel.1.gz
share/man/pl/man1/kadrel-cli.1.gz
share/man/pl/man1/kadrel.1.gz
share/metainfo/$id.metainfo.xml"
zainstalowane="$(cd "$prefiks" && find . -type f -o -type l | sed 's|^\./||' | LC_ALL=C sort)"
[ "$zainstalowane" = "$oczekiwane" ] || blad "installed files differ:
$(diff <(echo "$oczekiwane") <(echo "$zainstalowane") || true)"

echo "-- $id.desktop"
pulpit="$prefiks/share/applications/$id.desktop"
desktop-file-validate "$pulpit"
for linia in 'Name=Kadrel' 'Name[pl]=Kadrel' 'GenericName=Photo gallery generator' 'GenericName[pl]=Generator galerii zdjęć' \
             'Comment=Make an HTML gallery of JPEG photos and their descriptions' \
             'Comment[pl]=Tworzy galerię HTML ze zdjęć JPEG i ich opisów' \
             'Exec=kadrel --ustawienia-uzytkownika' "Icon=$id" 'Categories=Graphics;Photography;'; do
  grep -qxF "$linia" "$pulpit" || blad "$id.desktop lacks $linia"
done

echo "-- $id.metainfo.xml"
metainfo="$prefiks/share/metainfo/$id.metainfo.xml"
walidacja="$(appstreamcli validate --pedantic --no-net "$metainfo" 2>&1)" || blad "appstreamcli validate: $walidacja"
# The developer is named as AppStream 1.0 and later want it (<developer id=…><name>); AppStream
# before 1.0 (Debian 12) does not know the element and says so, which is all it may say.
if dpkg --compare-versions "$(appstreamcli --version | sed -n 's/^AppStream version: //p')" lt 1.0; then
  walidacja="$(grep -v ': unknown-tag developer$' <<< "$walidacja" || true)"
fi
if grep -E '^[EWIP]: ' <<< "$walidacja"; then
  blad "appstreamcli validate --pedantic names issues"
fi
for fragment in "<id>$id</id>" "<launchable type=\"desktop-id\">$id.desktop</launchable>" "<release version=\"$wersja\"" \
                '<summary xml:lang="pl">' '<content_rating type="oars-1.1"/>'; do
  grep -qF "$fragment" "$metainfo" || blad "the metainfo lacks $fragment"
done
for zrzut in $(sed -n 's|.*<image>.*/docs/\(.*\)</image>.*|\1|p' "$metainfo"); do
  [ -f "docs/$zrzut" ] || blad "the metainfo shows docs/$zrzut, which does not exist"
done

echo "-- $id.svg"
rsvg-convert -w 48 -h 48 -o "$tymczasowy/ikona.png" "$prefiks/share/icons/hicolor/scalable/apps/$id.svg"
[ "$(identify -format '%wx%h %[opaque]' "$tymczasowy/ikona.png" | tr A-Z a-z)" = "48x48 false" ] \
  || blad "the icon does not render at 48x48 with its transparent corners"

echo "-- strony podręcznika"
# Every long option a program's --help names, its other spellings (--pomoc) too.
opcje_pomocy() {
  "$1" --help | awk '/^(  -[a-zA-Z], |      )--[a-z]/ {
    sub(/^ +/, ""); sub(/  .*/, ""); n = split($0, nazwy, ", ")
    for (i = 1; i <= n; i++) { sub(/ .*/, "", nazwy[i]); if (nazwy[i] ~ /^--/) print nazwy[i] } }'
}
for strona in "$prefiks"/share/man/man1/*.1.gz "$prefiks"/share/man/pl/man1/*.1.gz; do
  nazwa="${strona#"$prefiks"/share/man/}"
  [ "$(gzip -dc "$strona" | gzip -9n | cmp - "$strona" && echo tak)" = tak ] || blad "$nazwa is not compressed with gzip -9n"
  tekst="$tymczasowy/man.txt"
  ostrzezenia="$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$strona" 2>&1 > "$tekst")"
  [ -z "$ostrzezenia" ] || blad "man --warnings on $nazwa: $ostrzezenia"
  program="$(basename "$strona" .1.gz)"
  grep -qF "Kadrel $wersja" "$tekst" || blad "$nazwa does not name version $wersja"
  gzip -dc "$strona" | grep -E "^\.TH [^ ]+ 1 \"[0-9]{4}-[0-9]{2}-[0-9]{2}\"" > /dev/null || blad "$nazwa has no date in .TH"
  for opcja in $(opcje_pomocy "$prefiks/bin/$program"); do
    grep -qF -- "$opcja" "$tekst" || blad "$nazwa lacks $opcja"
  done
  case "$nazwa" in
    pl/*) sekcje=("NAZWA" "KOD WYJŚCIA" "BŁĘDY" "ZOBACZ TEŻ")
          gzip -dc "$strona" | grep -x '\.nh' > /dev/null || blad "$nazwa hyphenates Polish words by English rules" ;;
    *) sekcje=("NAME" "EXIT STATUS" "BUGS" "SEE ALSO") ;;
  esac
  for sekcja in "${sekcje[@]}"; do
    grep -qx "$sekcja" "$tekst" || blad "$nazwa has no section $sekcja"
  done
done

echo "-- uzupełnianie w bash"
uzupelnij() {
  PATH="$prefiks/bin:$PATH" bash -c 'source "$1"; shift; COMP_WORDS=("$@"); COMP_CWORD=$((${#COMP_WORDS[@]} - 1)); _kadrel_cli; printf "%s\n" "${COMPREPLY[@]}"' \
    uzupelnij "$prefiks/share/bash-completion/completions/kadrel-cli" "$@"
}
[ "$(uzupelnij kadrel-cli --us | sort | tr '\n' ' ')" = "--ustaw --ustawienia " ] || blad "completion of --us: $(uzupelnij kadrel-cli --us)"
[ "$(uzupelnij kadrel-cli --pom | sort | tr '\n' ' ')" = "--pomin-uszkodzone --pomoc " ] || blad "completion of --pom: $(uzupelnij kadrel-cli --pom)"
uzupelnij kadrel-cli --ustaw Kolor | grep -x 'KolorTlaStrony=' > /dev/null || blad "completion of the fields of --ustaw"
mkdir -p "$tymczasowy/Zdjęcia"
[ "$(uzupelnij kadrel-cli --cel "$tymczasowy/Zdj")" = "$tymczasowy/Zdjęcia" ] || blad "completion of folders"

echo "-- kadrel-cli"
[ "$("$prefiks/bin/kadrel-cli" --version | head -n 1)" = "kadrel-cli (Kadrel) $wersja" ] || blad "kadrel-cli --version"
mkdir -p "$tymczasowy/dom"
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
[ "$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$prefiks/bin/kadrel" --version | head -n 1)" = "kadrel (Kadrel) $wersja" ] \
  || blad "kadrel --version without a display"
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$prefiks/bin/kadrel" --help | grep -- --ustawienia-uzytkownika > /dev/null \
  || blad "kadrel --help without a display"
# The window runs until it is closed; still running after a few seconds means it started. Started
# as the desktop entry starts it, from "/", it keeps its settings in the configuration folder.
mkdir -p "$tymczasowy/konfiguracja/kadrel"
cp "$tymczasowy/kadrel.ini" "$tymczasowy/konfiguracja/kadrel/kadrel.ini"
polecenie="$(sed -n 's/^Exec=kadrel//p' "$pulpit")"
set +e
(cd / && HOME="$tymczasowy/dom" XDG_CONFIG_HOME="$tymczasowy/konfiguracja" QT_QPA_PLATFORM=offscreen \
  strace -f -qq -e trace=openat -o "$tymczasowy/otwarte.txt" timeout 5 "$prefiks/bin/kadrel" $polecenie)
kod=$?
set -e
[ "$kod" -eq 124 ] || blad "kadrel ended with $kod instead of running"
grep -F "$(LC_ALL=C.UTF-8 qtpaths6 --query QT_INSTALL_TRANSLATIONS)/qtbase_pl.qm" "$tymczasowy/otwarte.txt" | grep -v ENOENT > /dev/null \
  || blad "kadrel did not open Qt's Polish texts"
grep -F "$tymczasowy/konfiguracja/kadrel/kadrel.ini" "$tymczasowy/otwarte.txt" | grep -v ENOENT > /dev/null \
  || blad "kadrel started by its desktop entry did not read its settings from the configuration folder"
if grep -F '"/kadrel.ini"' "$tymczasowy/otwarte.txt"; then
  blad "kadrel started by its desktop entry looked for /kadrel.ini"
fi
if grep -F -e "$budowa" -e "$zrodla/" "$tymczasowy/otwarte.txt" | grep -v ENOENT; then
  blad "kadrel opened files of the build or source tree"
fi
# On a display its window carries the program's icon and names its desktop entry, with the icon
# from the theme and without it.
for dane in "$prefiks/share" "$tymczasowy/bez_ikon"; do
  xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
    XDG_DATA_DIRS="$1" HOME="$2" "$3" & program=$!
    for i in $(seq 50); do
      okno="$(xwininfo -root -tree | awk "/\"Kadrel / { print \$1; exit }")"
      [ -n "$okno" ] && break
      sleep 0.2
    done
    [ -n "$okno" ] && xprop -id "$okno" _NET_WM_ICON WM_CLASS
    kill "$program"' ikona "$dane" "$tymczasowy/dom" "$prefiks/bin/kadrel" > "$tymczasowy/okno.txt" 2>&1 || true
  grep -q '^_NET_WM_ICON(CARDINAL) = ' "$tymczasowy/okno.txt" || blad "the window has no icon ($dane): $(cat "$tymczasowy/okno.txt")"
  grep -qF 'WM_CLASS(STRING) = "kadrel", "kadrel"' "$tymczasowy/okno.txt" || blad "the window's class: $(cat "$tymczasowy/okno.txt")"
done

echo "-- pakiety Debiana"
# What skrypty/zaleznosci.sh installs, a build from debian/ must be given too (g++ comes with
# build-essential, which every Debian build has).
for zaleznosc in $(bash skrypty/zaleznosci.sh --wypisz --testy); do
  [ "$zaleznosc" = g++ ] && continue
  grep -qE "^ +$zaleznosc( |,|$)" debian/control || blad "debian/control's Build-Depends lack $zaleznosc, which skrypty/zaleznosci.sh installs"
done
pakiet="$(bash skrypty/pakiet.sh build-pakiet)"
zmiany="${pakiet%.deb}.changes"
[ "$(dpkg-deb -f "$pakiet" Package Version)" = "Package: kadrel
Version: $wersja" ] || blad "package name or version"
[ "$(gzip -dc "$prefiks/share/doc/kadrel/changelog.gz" | head -n 1 | sed 's/^kadrel (\([^)]*\)).*/\1/')" = "$wersja" ] \
  || blad "the changelog's latest entry is not version $wersja"
[ -n "$(dpkg-deb -f "$pakiet" Maintainer)" ] || blad "no maintainer"
dpkg-deb -f "$pakiet" Description | awk 'length > 80 { exit 1 }' || blad "a description line is longer than 80 columns"
zaleznosci="$(dpkg-deb -f "$pakiet" Depends)"
for biblioteka in qt6-translations-l10n "qt6-svg-plugins | libqt6svg6" libqt6widgets6 libqt6core6 libjpeg62-turbo libexif12 libheif1 liblcms2-2; do
  [[ "$zaleznosci" == *"$biblioteka"* ]] || blad "Depends lacks $biblioteka: $zaleznosci"
done
w_pakiecie="$(dpkg-deb --fsys-tarfile "$pakiet" | tar -t | grep -v '/$' | sed 's|^\./usr/||' | LC_ALL=C sort)"
[ "$w_pakiecie" = "$oczekiwane" ] || blad "the package holds other files:
$(diff <(echo "$oczekiwane") <(echo "$w_pakiecie") || true)"
# The source package: the files git knows, but git's own (.gitignore), which dpkg-source leaves out.
zrodla_pakietu="$(tar -tJf "$(dirname "$pakiet")/kadrel_$wersja.tar.xz" | grep -v '/$' | sed 's|^kadrel/||' | LC_ALL=C sort)"
w_git="$(git ls-files --cached --others --exclude-standard | while IFS= read -r p; do [ -e "$p" ] && echo "$p"; done \
  | grep -vE '(^|/)\.git' | LC_ALL=C sort)"
[ "$zrodla_pakietu" = "$w_git" ] || blad "the source package holds other files than git knows:
$(diff <(echo "$w_git") <(echo "$zrodla_pakietu") || true)"
dpkg-deb -x "$pakiet" "$tymczasowy/pakiet"
for program in kadrel kadrel-cli; do
  plik="$tymczasowy/pakiet/usr/bin/$program"
  if readelf -SW "$plik" | grep -E ' \.comment ' > /dev/null; then
    blad "$program has a .comment section"
  fi
  readelf -dW "$plik" | grep 'BIND_NOW' > /dev/null || blad "$program is not linked with -z now"
  readelf -lW "$plik" | grep 'GNU_RELRO' > /dev/null || blad "$program is not linked with -z relro"
  nm -D "$plik" | grep '__stack_chk_fail' > /dev/null || blad "$program is built without the stack protector"
  nm -D "$plik" | grep -E '__[a-z_]+_chk@' > /dev/null || blad "$program is built without _FORTIFY_SOURCE"
done
# The source package, the binary and debug packages and the upload's files, every tag shown.
lintian --pedantic --display-info "$zmiany" > "$tymczasowy/lintian.txt" 2>&1 || blad "lintian failed: $(cat "$tymczasowy/lintian.txt")"
sed -i '/^running with root privileges/d' "$tymczasowy/lintian.txt"
cat "$tymczasowy/lintian.txt"
# Debian 12's lintian knows policy 4.6.2 at most and warns of any newer Standards-Version; a later
# lintian says, as information only, that a newer one exists. Nothing else may be named.
if grep -E '^[EWIP]: ' "$tymczasowy/lintian.txt" | grep -vE '^I: kadrel source: out-of-date-standards-version 4\.6\.2 '; then
  blad "lintian names the tags above"
fi
echo "instalacja i pakiety w porządku: $pakiet"
