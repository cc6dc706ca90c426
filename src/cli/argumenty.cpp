// SPDX-License-Identifier: MIT
#include "cli/argumenty.h"

#include "core/galeria/pola_ustawien.h"
#include "core/platforma/pliki.h"
#include "core/platforma/wiersz_polecen.h"
#include "core/ustawienia/ustawienia_programu.h"
#include "core/wersja.h"

#include <QCommandLineParser>

namespace kadrel {

namespace {

// Turns the arguments of kadrel-cli into one ArgumentyCli and builds the help text from the same
// option table, so what the parser accepts and what the help lists stay in step. The order of the
// steps in CzytajArgumenty sets which value wins: the settings file is read first, then flags,
// --ustaw and --cel are laid over it. The small helpers each check one kind of value and throw
// BladUzycia with a message that quotes the bad text.
const QString kProgram = QStringLiteral("kadrel-cli");

// Every option of kadrel-cli, in the order the help lists them; the run's switches come from
// their one table.
const std::vector<OpisOpcji>& Opcje()
{
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid. The lambda lets loops fill a table that is const afterwards.
    static const std::vector<OpisOpcji> opcje = [] {
        std::vector<OpisOpcji> lista{
            {{QStringLiteral("ustawienia")}, QStringLiteral("PLIK"),
             QStringLiteral("bierze katalog docelowy, przełączniki i ustawienia galerii z pliku kadrel.ini "
                            "zapisanego przez program kadrel; --cel, --ustaw i przełączniki zmieniają jego wartości")},
            {{QStringLiteral("cel")}, QStringLiteral("KATALOG"),
             QStringLiteral("katalog, w którym powstanie katalog galerii (domyślnie: ~/%1)").arg(DomyslnyKatalogDocelowyWDomu)},
            {{QStringLiteral("ustaw")}, QStringLiteral("POLE=WARTOŚĆ"),
             QStringLiteral("ustawia pole ustawień galerii; można powtarzać. Teksty jak podane, liczby jako tekst, "
                            "kolory jako #RRGGBB, przełączniki jako T albo N, np. --ustaw NazwaGalerii=Wakacje "
                            "--ustaw PokazOpisZdjecia=T")},
            {{QStringLiteral("watki")}, QStringLiteral("N"),
             QStringLiteral("najwyżej N wątków roboczych (domyślnie: wszystkie rdzenie)")},
            {{QStringLiteral("pamiec")}, QStringLiteral("MiB"),
             QStringLiteral("najwyżej tyle MiB pamięci na zdjęcia w pracy i obrazy czekające na zapis (domyślnie: "
                            "%1 MiB na wątek roboczy, najwyżej ćwierć pamięci komputera i połowa limitu grupy kontrolnej). "
                            "Mniej nie zmienia galerii, tylko każe rdzeniom czekać na pamięć: przy 15 wątkach i zdjęciach "
                            "do 40 Mpx 512 MiB wydłuża pracę około półtora raza, 256 MiB około trzykrotnie, "
                            "128 MiB około sześciokrotnie")
                 .arg(kBudzetNaWatek >> 20)},
        };
        // CzytajArgumenty walks the same table to set the fields, so a row added there gets its
        // option, its help line and its effect together.
        for (const OpisPrzelacznika& opis : OpisyPrzelacznikow())
            lista.push_back({{opis.flaga}, QString(), opis.pomoc});
        for (const OpisRodzajuStron& opis : OpisyRodzajowStron()) {
            // A kind without a flag cannot be asked for here; UstawRodzajStron skips the same
            // rows, and the two tests must agree, since it queries the parser by flag.
            if (!opis.flaga.isEmpty())
                lista.push_back({{opis.flaga}, QString(), opis.pomoc});
        }
        // The parser treats the names of one option as one, so asking it for "help" also catches
        // -h and --pomoc.
        lista.push_back({{QStringLiteral("h"), QStringLiteral("help"), QStringLiteral("pomoc")}, QString(),
                         QStringLiteral("wypisuje ten opis i kończy pracę")});
        lista.push_back({{QStringLiteral("V"), QStringLiteral("version"), QStringLiteral("wersja")}, QString(),
                         QStringLiteral("wypisuje wersję, prawa autorskie i licencję i kończy pracę")});
        return lista;
    }();
    return opcje;
}

// Splits at the first equals sign, so the value may hold more of them: NazwaGalerii=a=b sets the
// field to "a=b". Nothing after the sign passes an empty value on to UstawPole.
void Ustaw(UstawieniaGalerii& ustawienia, const QString& przypisanie)
{
    const qsizetype rownosc = przypisanie.indexOf(u'=');
    // -1 means there is no equals sign, 0 that the field's name is empty; neither names a field.
    if (rownosc <= 0)
        throw BladUzycia(QStringLiteral("Opcja --ustaw oczekuje POLE=WARTOŚĆ, podano „%1”.").arg(przypisanie));
    try {
        UstawPole(ustawienia, przypisanie.left(rownosc), przypisanie.mid(rownosc + 1));
    } catch (const BladUzycia&) {
        throw;
    } catch (const Blad& blad) {
        // The bad value came from the command line, so the error becomes a usage error and main
        // returns 2 instead of 1.
        throw BladUzycia(blad.Komunikat());
    }
}

// Zero is refused although ArgumentyCli uses it for every core: that is asked for by leaving the
// option out. An empty text fails the conversion, so it needs no check of its own.
int LiczbaWatkow(const QString& tekst)
{
    bool ok = false;
    const int watki = tekst.toInt(&ok);
    if (!ok || watki < 1)
        throw BladUzycia(QStringLiteral("Opcja --watki oczekuje liczby dodatniej, podano „%1”.").arg(tekst));
    return watki;
}

// Up to a tebibyte: more than any machine this runs on, little enough for the bytes to fit.
int PamiecMiB(const QString& tekst)
{
    constexpr int kNajwiecejMiB = 1 << 20;
    bool ok = false;
    const int mebibajty = tekst.toInt(&ok);
    // Zero stays reserved for "no limit given", which Uruchom tells apart by testing for a value
    // above 0.
    if (!ok || mebibajty < 1 || mebibajty > kNajwiecejMiB)
        throw BladUzycia(QStringLiteral("Opcja --pamiec oczekuje liczby MiB od 1 do %1, podano „%2”.")
                             .arg(kNajwiecejMiB)
                             .arg(tekst));
    return mebibajty;
}

// Exactly one folder is taken. The message names the second argument, which shows a path left
// unquoted: Moje zdjęcia arrives as two arguments and the error quotes „zdjęcia”.
QString KatalogZrodlowy(const QStringList& pozycyjne)
{
    if (pozycyjne.isEmpty())
        throw BladUzycia(QStringLiteral("Nie podano katalogu źródłowego."));
    if (pozycyjne.size() > 1)
        throw BladUzycia(QStringLiteral("Podano więcej niż jeden katalog źródłowy: „%1”.").arg(pozycyjne[1]));
    return pozycyjne.first();
}

// The last value of an option given more than once; an empty one is a usage error.
QString Wartosc(const QCommandLineParser& parser, const QString& opcja)
{
    // last() needs a list that is not empty, so callers must check isSet first.
    const QString wartosc = parser.values(opcja).last();
    if (wartosc.isEmpty())
        throw BladUzycia(QStringLiteral("Opcja --%1 wymaga wartości.").arg(opcja));
    return wartosc;
}

// The kind a flag names wins over the settings file's; two kinds at once are a slip.
void UstawRodzajStron(const QCommandLineParser& parser, PrzelacznikiGeneracji& przelaczniki)
{
    // Goes over the kinds and not over the arguments, so the same flag given twice counts once.
    // With no flag the field keeps what the settings file gave.
    QStringList podane;
    for (const OpisRodzajuStron& opis : OpisyRodzajowStron()) {
        if (opis.flaga.isEmpty() || !parser.isSet(opis.flaga))
            continue;
        podane << QStringLiteral("--") + opis.flaga;
        // With two flags the later row would win, but the throw below keeps that value from being
        // used.
        przelaczniki.rodzajStron = opis.rodzaj;
    }
    if (podane.size() > 1)
        throw BladUzycia(QStringLiteral("Opcje %1 wybierają różne rodzaje stron: podaj jedną z nich. Pomoc: %2 --help")
                             .arg(podane.join(QStringLiteral(" i ")), kProgram));
}

} // namespace

ArgumentyCli CzytajArgumenty(const QStringList& argumenty)
{
    QCommandLineParser parser;
    // The parser takes the first element for the program's name, which the caller's list does not
    // have.
    CzytajWiersz(parser, Opcje(), QStringList{kProgram} + argumenty);
    ArgumentyCli wynik;
    wynik.pomoc = parser.isSet(QStringLiteral("help"));
    wynik.wersja = parser.isSet(QStringLiteral("version"));
    // Returns before the source folder is required, so --help works alone.
    if (wynik.pomoc || wynik.wersja)
        return wynik;
    wynik.katalogZrodlowy = KatalogZrodlowy(parser.positionalArguments());
    if (parser.isSet(QStringLiteral("watki")))
        wynik.watki = LiczbaWatkow(parser.values(QStringLiteral("watki")).last());
    if (parser.isSet(QStringLiteral("pamiec")))
        wynik.pamiecMiB = PamiecMiB(parser.values(QStringLiteral("pamiec")).last());
    if (parser.isSet(QStringLiteral("ustawienia"))) {
        // The file is read once and both the program's and the gallery's settings come from the
        // same bytes. This must precede the steps below, or the file would overwrite what the
        // command line set.
        const QByteArray bajty = CzytajWymaganyPlikUstawien(Wartosc(parser, QStringLiteral("ustawienia")));
        const UstawieniaProgramu zapisane = UstawieniaZBajtow(bajty, QString());
        wynik.katalogDocelowy = zapisane.KatalogDocelowy;
        wynik.przelaczniki = zapisane.Generacja;
        wynik.ustawienia = GaleriaZBajtow(bajty);
    }
    // Joined with "or", because plain assignment would clear the switches the file turned on. A
    // flag can therefore turn a switch on but not off.
    for (const OpisPrzelacznika& opis : OpisyPrzelacznikow())
        wynik.przelaczniki.*opis.pole = wynik.przelaczniki.*opis.pole || parser.isSet(opis.flaga);
    UstawRodzajStron(parser, wynik.przelaczniki);
    // Applied in the order given, so for a repeated field the last assignment stands.
    for (const QString& przypisanie : parser.values(QStringLiteral("ustaw")))
        Ustaw(wynik.ustawienia, przypisanie);
    // Without --cel the file's folder stays, or the empty text for which Uruchom takes the default
    // folder.
    if (parser.isSet(QStringLiteral("cel")))
        wynik.katalogDocelowy = Wartosc(parser, QStringLiteral("cel"));
    return wynik;
}

QString TekstPomocy()
{
    // Each arg() belongs to its own literal and runs before the parts are joined, so a percent
    // sign in an option's description is not taken for a placeholder.
    return QStringLiteral("Użycie: %1 [OPCJA]... KATALOG_ZRODLOWY\n"
                          "Tworzy galerię HTML ze zdjęć JPEG z katalogu źródłowego. Opisy zdjęć są brane\n"
                          "z pliku opisy.txt w tym katalogu (przed odczytem powstaje jego kopia dnia\n"
                          "tygodnia). Wartość opcji można podać jako --opcja=WARTOŚĆ albo --opcja WARTOŚĆ;\n"
                          "po -- nie ma już opcji.\n"
                          "\n"
                          "Opcje:\n")
               .arg(kProgram)
           + OpisOpcjiWPomocy(Opcje())
           + QStringLiteral("\nPola opcji --ustaw:\n  ")
           + Zawin(NazwyPol().join(QStringLiteral(", ")), 77).join(QStringLiteral("\n  "))
           + QStringLiteral("\n\n"
                            "Po zakończeniu wypisuje katalog galerii. Kod wyjścia: 0, gdy galeria została\n"
                            "zapisana (także gdy --pomin-uszkodzone pominęło jakieś zdjęcia); 1, gdy przebieg\n"
                            "się nie udał; 2, gdy wiersz polecenia jest błędny; 130 albo 143, gdy przebieg\n"
                            "przerwały Ctrl-C albo SIGTERM (galeria jest niepełna, następny przebieg ją\n"
                            "uzupełni).\n"
                            "Błędy programu zgłaszaj na stronie %1\n")
                 .arg(AdresBledow);
}

} // namespace kadrel
