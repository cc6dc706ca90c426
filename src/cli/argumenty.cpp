// SPDX-License-Identifier: MIT
#include "cli/argumenty.h"

#include "core/gallery/pola_ustawien.h"
#include "core/platform/blad.h"
#include "core/platform/pliki.h"
#include "core/settings/ustawienia_programu.h"
#include "core/wersja.h"

#include <optional>

namespace {

QString Wartosc(const QStringList& argumenty, int& i, const QString& opcja)
{
    if (i + 1 >= argumenty.size())
        throw Blad(QStringLiteral("Opcja %1 wymaga wartości.").arg(opcja));
    return argumenty[++i];
}

void Ustaw(UstawieniaGalerii& ustawienia, const QString& przypisanie)
{
    const qsizetype rownosc = przypisanie.indexOf(u'=');
    if (rownosc <= 0)
        throw Blad(QStringLiteral("Opcja --ustaw oczekuje POLE=WARTOŚĆ, podano „%1”.").arg(przypisanie));
    UstawPole(ustawienia, przypisanie.left(rownosc), przypisanie.mid(rownosc + 1));
}

// The switch whose flag the argument is, or none.
const OpisPrzelacznika* Przelacznik(const QString& argument)
{
    for (const OpisPrzelacznika& opis : OpisyPrzelacznikow()) {
        if (argument == QStringLiteral("--") + opis.flaga)
            return &opis;
    }
    return nullptr;
}

int LiczbaWatkow(const QString& tekst)
{
    bool ok = false;
    const int watki = tekst.toInt(&ok);
    if (!ok || watki < 1)
        throw Blad(QStringLiteral("Opcja --watki oczekuje liczby dodatniej, podano „%1”.").arg(tekst));
    return watki;
}

} // namespace

ArgumentyCli CzytajArgumenty(const QStringList& argumenty)
{
    ArgumentyCli wynik;
    std::optional<QString> plikUstawien;
    std::optional<QString> cel;
    QStringList przypisania;
    PrzelacznikiGeneracji flagi;
    for (int i = 0; i < argumenty.size(); ++i) {
        const QString& argument = argumenty[i];
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h") || argument == QLatin1String("--pomoc"))
            wynik.pomoc = true;
        else if (argument == QLatin1String("--version") || argument == QLatin1String("--wersja"))
            wynik.wersja = true;
        else if (argument == QLatin1String("--cel"))
            cel = Wartosc(argumenty, i, argument);
        else if (argument == QLatin1String("--ustawienia"))
            plikUstawien = Wartosc(argumenty, i, argument);
        else if (argument == QLatin1String("--ustaw"))
            przypisania.append(Wartosc(argumenty, i, argument));
        else if (argument == QLatin1String("--watki"))
            wynik.watki = LiczbaWatkow(Wartosc(argumenty, i, argument));
        else if (const OpisPrzelacznika* przelacznik = Przelacznik(argument))
            flagi.*przelacznik->pole = true;
        else if (argument.startsWith(QLatin1String("--")))
            throw Blad(QStringLiteral("Nieznana opcja %1. Pomoc: kadrel-cli --help").arg(argument));
        else if (!wynik.katalogZrodlowy.isEmpty())
            throw Blad(QStringLiteral("Podano więcej niż jeden katalog źródłowy: „%1”.").arg(argument));
        else
            wynik.katalogZrodlowy = argument;
    }
    if (wynik.pomoc || wynik.wersja)
        return wynik;
    if (wynik.katalogZrodlowy.isEmpty())
        throw Blad(QStringLiteral("Nie podano katalogu źródłowego. Pomoc: kadrel-cli --help"));
    if (plikUstawien) {
        const QByteArray bajty = CzytajWymaganyPlikUstawien(*plikUstawien);
        const UstawieniaProgramu zapisane = UstawieniaZBajtow(bajty, QString());
        wynik.katalogDocelowy = zapisane.KatalogDocelowy;
        wynik.przelaczniki = zapisane.Generacja;
        wynik.ustawienia = GaleriaZBajtow(bajty);
    }
    for (const OpisPrzelacznika& opis : OpisyPrzelacznikow())
        wynik.przelaczniki.*opis.pole = wynik.przelaczniki.*opis.pole || flagi.*opis.pole;
    for (const QString& przypisanie : przypisania)
        Ustaw(wynik.ustawienia, przypisanie);
    if (cel)
        wynik.katalogDocelowy = *cel;
    wynik.ustawienia.IloscKolumn = OgraniczKolumny(wynik.ustawienia.IloscKolumn);
    return wynik;
}

QString TekstPomocy()
{
    return QStringLiteral(
               "Użycie: kadrel-cli [--ustawienia PLIK] [--cel KATALOG] [--ustaw POLE=WARTOŚĆ]... [--watki N]\n"
               "                  [--wygladzanie] [--pomin-uszkodzone] [--sprzataj] KATALOG_ZRODLOWY\n"
               "       kadrel-cli --version\n"
               "\n"
               "Tworzy galerię HTML ze zdjęć JPEG z katalogu źródłowego. Opisy zdjęć są brane\n"
               "z pliku opisy.txt w tym katalogu (przed odczytem powstaje jego kopia dnia tygodnia).\n"
               "\n"
               "Opcje:\n"
               "  --ustawienia PLIK     bierze katalog docelowy i ustawienia galerii z pliku\n"
               "                        kadrel.ini zapisanego przez program kadrel; --cel i --ustaw\n"
               "                        zmieniają jego wartości\n"
               "  --cel KATALOG         katalog, w którym powstanie katalog galerii\n"
               "                        (domyślnie: %1)\n"
               "  --ustaw POLE=WARTOŚĆ  ustawia pole ustawień galerii; można powtarzać.\n"
               "                        Teksty jak podane, liczby jako tekst, kolory jako #RRGGBB,\n"
               "                        przełączniki jako T albo N, np.\n"
               "                        --ustaw NazwaGalerii=Wakacje --ustaw PokazOpisZdjecia=T\n"
               "  --watki N             najwyżej N wątków roboczych (domyślnie: wszystkie rdzenie)\n"
               "  --wygladzanie         miniatury i duże obrazy przez uśrednianie pikseli (bez\n"
               "                        schodków i mory), z jednego dekodowania w zmniejszonej skali,\n"
               "                        zapisane bez podpróbkowania barw (4:4:4)\n"
               "  --pomin-uszkodzone    zdjęcie, którego nie da się odczytać ani zdekodować albo które\n"
               "                        jest ucięte, jest pomijane zamiast przerywać pracę; galeria\n"
               "                        numeruje tylko zapisane zdjęcia, a pominięte są wypisywane\n"
               "                        z powodem na standardowe wyjście błędów (bez tej opcji\n"
               "                        ucięte zdjęcie trafia do galerii i jest tam wymienione)\n"
               "  --sprzataj            po udanym przebiegu usuwa z katalogu galerii stare pliki\n"
               "                        programu (maly_*, duzy_*, zdjN.htm, aniN.htm, pliki\n"
               "                        tymczasowe), których ten przebieg nie zapisał; każdy\n"
               "                        usunięty plik jest wypisywany na standardowe wyjście błędów\n"
               "  --version             nazwa i wersja programu\n"
               "  --help                ten opis\n"
               "\n"
               "Pola: %2\n"
               "\n"
               "Po zakończeniu wypisuje katalog galerii. Kod wyjścia 0 oznacza, że galeria\n"
               "została zapisana (także gdy --pomin-uszkodzone pominęło jakieś zdjęcia).\n")
        .arg(QStringLiteral("~/") + DomyslnyKatalogDocelowyWDomu, NazwyPol().join(QStringLiteral(", ")));
}

QString TekstWersji()
{
    return QStringLiteral("kadrel-cli (Kadrel) %1\n").arg(WersjaProgramu);
}
