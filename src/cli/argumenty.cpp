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

namespace {

// Each switch of the table, its help wrapped under the flag as the other options are.
QString PomocPrzelacznikow()
{
    constexpr qsizetype kWciecie = 24;
    constexpr qsizetype kSzerokosc = 84;
    QString tekst;
    for (const OpisPrzelacznika& opis : OpisyPrzelacznikow()) {
        QString linia = (QStringLiteral("  --") + opis.flaga + u' ').leftJustified(kWciecie);
        for (const QString& slowo : opis.pomoc.split(u' ')) {
            if (linia.size() + 1 + slowo.size() > kSzerokosc && linia.size() > kWciecie) {
                tekst += linia + u'\n';
                linia = QString(kWciecie, u' ');
            }
            if (linia.size() > kWciecie)
                linia += u' ';
            linia += slowo;
        }
        tekst += linia + u'\n';
    }
    return tekst;
}

QString FlagiPrzelacznikow()
{
    QStringList flagi;
    for (const OpisPrzelacznika& opis : OpisyPrzelacznikow())
        flagi << QStringLiteral("[--") + opis.flaga + u']';
    QString tekst;
    QString linia = QString(18, u' ');
    for (const QString& flaga : flagi) {
        if (linia.size() + 1 + flaga.size() > 90) {
            tekst += linia + u'\n';
            linia = QString(18, u' ');
        }
        linia += (linia.size() > 18 ? QStringLiteral(" ") : QString()) + flaga;
    }
    return tekst + linia + QStringLiteral(" KATALOG_ZRODLOWY");
}

} // namespace

QString TekstPomocy()
{
    return QStringLiteral(
               "Użycie: kadrel-cli [--ustawienia PLIK] [--cel KATALOG] [--ustaw POLE=WARTOŚĆ]... [--watki N]\n"
               "%3\n"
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
               "%4"
               "  --version             nazwa i wersja programu\n"
               "  --help                ten opis\n"
               "\n"
               "Pola: %2\n"
               "\n"
               "Po zakończeniu wypisuje katalog galerii. Kod wyjścia 0 oznacza, że galeria\n"
               "została zapisana (także gdy --pomin-uszkodzone pominęło jakieś zdjęcia).\n")
        .arg(QStringLiteral("~/") + DomyslnyKatalogDocelowyWDomu, NazwyPol().join(QStringLiteral(", ")),
             FlagiPrzelacznikow(), PomocPrzelacznikow());
}

QString TekstWersji()
{
    return QStringLiteral("kadrel-cli (Kadrel) %1\n").arg(WersjaProgramu);
}
