// SPDX-License-Identifier: MIT
#include "cli/argumenty.h"
#include "cli/postep_terminala.h"
#include "core/filmy/film.h"
#include "core/galeria/generuj_galerie.h"
#include "core/galeria/nazwy_galerii.h"
#include "core/zdjecia/drzewo_katalogow.h"
#include "core/zdjecia/lista_plikow.h"
#include "core/platforma/blad.h"
#include "core/platforma/lokale.h"
#include "core/platforma/pliki.h"
#include "core/platforma/sciezki.h"
#include "core/platforma/tekst.h"
#include "core/platforma/wiersz_polecen.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>

#include <csignal>
#include <cstdio>
#include <unistd.h>

namespace kadrel {

namespace {

// Ctrl-C or SIGTERM asks the run to stop after the photos in work; a second one ends the
// program at once, as a terminal user expects.
volatile std::sig_atomic_t sygnalPrzerwania = 0;

// Only stores the number, as little else is allowed inside a signal handler. The number is kept,
// not just a flag, because the exit code is made from it.
extern "C" void ZapamietajSygnal(int numer)
{
    sygnalPrzerwania = numer;
}

void PrzechwycPrzerwanie()
{
    struct sigaction dzialanie {};
    dzialanie.sa_handler = ZapamietajSygnal;
    sigemptyset(&dzialanie.sa_mask);
    // Puts the signal's default action back once the handler is entered, which is what lets the
    // same signal end the program the second time.
    dzialanie.sa_flags = SA_RESETHAND;
    ::sigaction(SIGINT, &dzialanie, nullptr);
    ::sigaction(SIGTERM, &dzialanie, nullptr);
}

// Carries the signal to the run, which gets this object as its progress. PostepTerminala::Zamknij
// asks the same method, so the bar of a stopped run is not drawn as full.
class PostepPrzerywany : public PostepTerminala {
public:
    using PostepTerminala::PostepTerminala;
    bool Przerwano() const override { return sygnalPrzerwania != 0; }
};

// Paths go out with the bytes they have on disk, so a script reads back the folder it can open.
void Wypisz(std::FILE* wyjscie, const QString& tekst)
{
    std::fputs(BajtySciezki(tekst).constData(), wyjscie);
}

// cleanPath works on the text alone, without asking the disk: started in /dom/a, the argument ../b
// becomes /dom/b.
QString KatalogBezwzgledny(const QString& katalog)
{
    return ZUkosnikiem(QDir::cleanPath(QDir::isAbsolutePath(katalog) ? katalog : KatalogBiezacy() + u'/' + katalog));
}

// The command line as the bytes it was given: Qt's own reading of it loses those that are not
// UTF-8, and a folder of such a name would become another.
QStringList Argumenty(int argc, char* argv[])
{
    // Starts at 1, since CzytajArgumenty puts the program's name in front itself.
    QStringList argumenty;
    for (int i = 1; i < argc; ++i)
        argumenty.append(SciezkaZBajtow(argv[i]));
    return argumenty;
}

// Checks the folder, the settings and the number of photos before the bar is made and the
// generation starts. Returns the exit code of a finished or stopped run; failures leave as
// exceptions that main turns into messages.
int Uruchom(const ArgumentyCli& argumenty)
{
    const QString zrodla = KatalogBezwzgledny(argumenty.katalogZrodlowy);
    if (!KatalogIstnieje(zrodla))
        throw Blad(QStringLiteral("Katalog źródłowy %1 nie istnieje.").arg(zrodla));
    const PrzelacznikiGeneracji& p = argumenty.przelaczniki;
    const ListaPlikow lista = WczytajListe(zrodla, QDate::currentDate(), OpcjeListyPrzelacznikow(p));
    for (const QString& ostrzezenie : lista.Ostrzezenia)
        Wypisz(stderr, QStringLiteral("kadrel-cli: ") + ostrzezenie + u'\n');
    const QString cel = argumenty.katalogDocelowy.isEmpty() ? DomyslnyKatalogDocelowy()
                                                            : KatalogBezwzgledny(argumenty.katalogDocelowy);
    OpcjeGeneracji opcje = OpcjeUzytkownika(p, argumenty.watki);
    // Widened to 64 bits before the shift: 4096 MiB is 4294967296 bytes, more than an int holds.
    // Without the option the budget from OpcjeUzytkownika stays.
    if (argumenty.pamiecMiB > 0)
        opcje.budzetPamieci = std::int64_t{argumenty.pamiecMiB} << 20;
    const ParametryPrzebiegu parametry = ParametryZUstawien(argumenty.ustawienia, opcje);
    const bool albumy = p.podkatalogiJakoAlbumy;
    const DrzewoKatalogow drzewo =
        albumy ? PrzejdzDrzewo(zrodla, RozszerzeniaZdjec(p.heif, p.filmy), {KatalogGalerii(parametry.wyglad, cel), cel})
               : DrzewoKatalogow{};
    for (const QString& ostrzezenie : drzewo.Ostrzezenia)
        Wypisz(stderr, QStringLiteral("kadrel-cli: ") + ostrzezenie + u'\n');
    // An unfinished walk ends the run here, before its photos are counted, so no gallery is made
    // from part of the tree.
    if (!drzewo.Niedokonczone.isEmpty())
        throw Blad(drzewo.Niedokonczone);
    const int liczbaZdjec = albumy ? drzewo.LiczbaZdjec() : lista.LiczbaZdjec();
    if (const std::optional<BrakUstawien> brak = PierwszyBrak(parametry.kontrola, liczbaZdjec)) {
        // No --ustaw can supply missing photos, so this case gets its own message; the others name
        // the field to set.
        if (brak->rodzaj == BrakUstawien::Rodzaj::BrakZdjec) {
            const QString gdzie = albumy ? QStringLiteral(" ani w jego podkatalogach") : QString();
            // One arg() call with several texts fills the places in a single pass, so a folder
            // with %2 in its name is not filled in again.
            if (p.filmy)
                throw Blad(QStringLiteral("W katalogu %1%2 nie ma zdjęć %3 ani filmów .mp4, .m4v, .mov.")
                               .arg(zrodla, gdzie, p.heif ? QStringLiteral(".jpg, .jpeg, .jpe, .heic, .heif")
                                                          : QStringLiteral(".jpg")));
            throw Blad((p.heif ? QStringLiteral("W katalogu %1%2 nie ma zdjęć .jpg, .jpeg, .jpe, .heic ani .heif.")
                               : QStringLiteral("W katalogu %1%2 nie ma zdjęć .jpg."))
                           .arg(zrodla, gdzie));
        }
        throw Blad(QStringLiteral("Brak wartości pola %1 (ustaw je opcją --ustaw %1=...).").arg(brak->pole));
    }

    // The bar goes to standard error and only when that is a terminal, so a redirected log stays
    // free of it.
    PostepPrzerywany postep(liczbaZdjec, stderr, ::isatty(STDERR_FILENO) == 1);
    const WynikGeneracji wynik =
        GenerujGalerieZWynikiem(parametry, lista, zrodla, cel, postep, albumy ? &drzewo : nullptr);
    for (const QString& linia : LinieWyniku(wynik))
        Wypisz(stderr, QStringLiteral("kadrel-cli: ") + linia + u'\n');
    // The shell's convention for a signal: 128 + 2 = 130 for SIGINT, 128 + 15 = 143 for SIGTERM.
    // The folder is not printed, so a script does not take the incomplete gallery for a finished
    // one.
    if (wynik.przerwany)
        return 128 + sygnalPrzerwania;
    WypiszNaWyjscie(BajtySciezki(wynik.katalogGalerii + u'\n'));
    return 0;
}

} // namespace

} // namespace kadrel

int main(int argc, char* argv[])
{
    using namespace kadrel;
    ZabezpieczStandardoweDeskryptory();
    WybierzLokaleUtf8();
    WyciszBibliotekiFilmow();
    QCoreApplication aplikacja(argc, argv);
    // Installed before the arguments are read, so a signal that comes early is remembered until
    // the run asks.
    PrzechwycPrzerwanie();
    QCoreApplication::setApplicationName(QStringLiteral("kadrel"));
    try {
        const ArgumentyCli argumenty = CzytajArgumenty(Argumenty(argc, argv));
        // Help wins when both are asked for.
        if (argumenty.pomoc || argumenty.wersja) {
            WypiszNaWyjscie((argumenty.pomoc ? TekstPomocy() : TekstWersji(QStringLiteral("kadrel-cli"))).toUtf8());
            return 0;
        }
        return Uruchom(argumenty);
    } catch (const BladUzycia& blad) {
        // Stands before the Blad handler so that a usage error gets its hint and the code 2.
        Wypisz(stderr, QStringLiteral("kadrel-cli: ") + blad.Komunikat() + QStringLiteral(" Pomoc: kadrel-cli --help\n"));
        return 2;
    } catch (const Blad& blad) {
        Wypisz(stderr, QStringLiteral("kadrel-cli: ") + blad.Komunikat() + u'\n');
    } catch (const std::bad_alloc&) {
        // Must precede std::exception, the base of bad_alloc, to give this message.
        Wypisz(stderr, QStringLiteral("kadrel-cli: za mało pamięci.\n"));
    } catch (const std::exception& blad) {
        Wypisz(stderr, QStringLiteral("kadrel-cli: nieoczekiwany błąd: %1\n").arg(QString::fromLocal8Bit(blad.what())));
    }
    // Reached from every handler that does not return by itself.
    return 1;
}
