// SPDX-License-Identifier: MIT
#include "app/ekran.h"
#include "app/wiersz_programu.h"
#include "core/filmy/film.h"
#include "core/platforma/wiersz_polecen.h"
#include "core/platforma/lokale.h"
#include "core/ustawienia/miejsce_ustawien.h"
#include "core/platforma/sciezki.h"
#include "ui/dialogi/dialogi.h"
#include "ui/dialogi/tfrm_dodaj_opis.h"
#include "ui/dialogi/tfrm_kadrel_zdjec.h"
#include "ui/dialogi/tfrm_podglad_obrazow.h"
#include "ui/dialogi/tfrm_raport.h"
#include "ui/dialogi/tfrm_wybierz_katalog.h"
#include "ui/okno_glowne/tform1.h"
#include "ui/widzety/styl_kadrela.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QLocale>
#include <QTranslator>

#include <cstdio>
#include <optional>

namespace kadrel {

namespace {

// Starts the windowed program in two stages. The command line is first read under a short-lived
// application object that needs no display, and a request for help or the version, or an error,
// ends the run there with its exit status. Otherwise the real application is built on the display,
// given its style, locale and translations, and then the dialogs and the main window that uses
// them. The settings option decides which folder the main window starts from.
void Wypisz(std::FILE* wyjscie, const QString& tekst)
{
    std::fputs(tekst.toUtf8().constData(), wyjscie);
}

// The command line is read before any window: --help and --version answer without a display.
// Gives the exit status when the program ends here.
std::optional<int> Odpowiedz(int argc, char* argv[], ArgumentyProgramu& argumenty)
{
    // Lives only until this function returns: Qt allows one application object at a time, and
    // AplikacjaNaEkranie builds the next from the same arguments.
    QCoreApplication aplikacja(argc, argv);
    try {
        argumenty = CzytajArgumentyProgramu(QCoreApplication::arguments());
        if (argumenty.pomoc || argumenty.wersja) {
            // With both options given, help wins and the version is not printed.
            WypiszNaWyjscie((argumenty.pomoc ? TekstPomocyProgramu() : TekstWersji(QStringLiteral("kadrel"))).toUtf8());
            return 0;
        }
    } catch (const BladUzycia& blad) {
        // A wrong command line gives 2 and a pointer to the help; any other Blad gives 1 below.
        Wypisz(stderr, QStringLiteral("kadrel: ") + blad.Komunikat() + QStringLiteral(" Pomoc: kadrel --help\n"));
        return 2;
    } catch (const Blad& blad) {
        Wypisz(stderr, QStringLiteral("kadrel: ") + blad.Komunikat() + u'\n');
        return 1;
    }
    return std::nullopt;
}

QString KatalogStartowy(const ArgumentyProgramu& argumenty)
{
    if (!argumenty.ustawieniaUzytkownika)
        return KatalogBiezacy();
    const QString katalog = KatalogUstawienUzytkownika();
    // Creates missing parent folders too, and is content when the folder already exists, so it can
    // run at each start.
    QDir().mkpath(katalog);
    return katalog;
}

} // namespace

} // namespace kadrel

int main(int argc, char* argv[])
{
    using namespace kadrel;
    // These three calls come before Odpowiedz builds the first Qt application object, which on
    // Unix takes the locale from the environment as it is built.
    ZabezpieczStandardoweDeskryptory();
    WybierzLokaleUtf8();
    WyciszBibliotekiFilmow();
    ArgumentyProgramu argumenty;
    // Tests whether there is a status, not its value: --help gives a status of 0, which still
    // counts as present and ends the program.
    if (const std::optional<int> kod = Odpowiedz(argc, argv, argumenty))
        return *kod;
    // Declared before the translator and the windows, so it is destroyed after them; widgets must
    // not outlive the application.
    const std::unique_ptr<QApplication> aplikacja = AplikacjaNaEkranie(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kadrel"));
    QGuiApplication::setDesktopFileName(QStringLiteral(KADREL_ID));
    // The second icon, built into the program, is used when the desktop's theme has none of that
    // name.
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral(KADREL_ID), QIcon(QStringLiteral(":/ikona/kadrel.svg"))));
    QApplication::setStyle(new StylKadrela);
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    // Qt does not take ownership of a translator, so it stays a local of main that lives through
    // exec.
    QTranslator tlumaczenie;
    ZaladujPolskieTeksty(tlumaczenie);

    const QString katalogStartowy = KatalogStartowy(argumenty);
    // The forms take dialogi, and the main window takes the forms, so this order of declaration
    // also makes them go away in the right order: the user before what it uses.
    DialogiSystemowe dialogi;
    TfrmPodgladObrazow podglad(dialogi);
    TfrmDodajOpis dodajOpis(dialogi);
    TfrmWybierzKatalog wybierzKatalog(dialogi);
    TfrmKadrelZdjec postep(dialogi);
    TfrmRaport raport(dialogi);
    TForm1 okno(dialogi, {podglad, dodajOpis, wybierzKatalog, postep, raport}, katalogStartowy);
    okno.show();
    return QApplication::exec();
}
