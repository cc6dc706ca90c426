// SPDX-License-Identifier: MIT
#include "app/wiersz_programu.h"

#include "core/platforma/wiersz_polecen.h"
#include "core/ustawienia/miejsce_ustawien.h"
#include "core/wersja.h"

#include <QCommandLineParser>

namespace kadrel {

namespace {

// Describes and reads the program's command line. One table of options, built on first use and
// kept until exit, feeds both the parser and the help text, so an option added to it shows up in
// both. Reading gives a plain struct of flags and acts on none of them; a wrong line is thrown as
// BladUzycia for the caller to report.
const std::vector<OpisOpcji>& Opcje()
{
    static const std::vector<OpisOpcji> opcje{
        {{QStringLiteral("ustawienia-uzytkownika")}, QString(),
         QStringLiteral("ustawienia w pliku $XDG_CONFIG_HOME/kadrel/kadrel.ini (domyślnie ~/.config/kadrel/kadrel.ini) "
                        "zamiast w pliku kadrel.ini katalogu, z którego uruchomiono program; tak uruchamia go menu "
                        "pulpitu")},
        {{QStringLiteral("h"), QStringLiteral("help"), QStringLiteral("pomoc")}, QString(),
         QStringLiteral("wypisuje ten opis i kończy pracę bez otwierania okna")},
        {{QStringLiteral("V"), QStringLiteral("version"), QStringLiteral("wersja")}, QString(),
         QStringLiteral("wypisuje wersję, prawa autorskie i licencję i kończy pracę bez otwierania okna")},
    };
    return opcje;
}

} // namespace

ArgumentyProgramu CzytajArgumentyProgramu(const QStringList& argumenty)
{
    QCommandLineParser parser;
    CzytajWiersz(parser, Opcje(), argumenty);
    // The program takes options only. "kadrel Zdjęcia" is refused with a message that quotes
    // „Zdjęcia”; of several arguments just the first is named.
    if (!parser.positionalArguments().isEmpty())
        throw BladUzycia(QStringLiteral("Program kadrel nie przyjmuje argumentów, podano „%1”.")
                             .arg(parser.positionalArguments().first()));
    ArgumentyProgramu wynik;
    // One name answers for all its aliases: -h and --pomoc also set "help". The names asked for
    // here must stand in Opcje, since isSet gives false for a name the parser does not know.
    wynik.pomoc = parser.isSet(QStringLiteral("help"));
    wynik.wersja = parser.isSet(QStringLiteral("version"));
    wynik.ustawieniaUzytkownika = parser.isSet(QStringLiteral("ustawienia-uzytkownika"));
    return wynik;
}

// Only the option list comes from Opcje; the rest is written by hand. The exit codes repeat what
// BrakEkranu (1) and Odpowiedz (2) do, so a change there has to be made here as well.
QString TekstPomocyProgramu()
{
    // arg binds tighter than +, so it fills %1 in the last literal alone, and a percent sign in
    // the option descriptions would stay untouched.
    return QStringLiteral("Użycie: kadrel [OPCJA]...\n"
                          "Program z oknami, który zamienia katalog zdjęć JPEG w statyczną galerię HTML.\n"
                          "Ustawienia trzyma w pliku kadrel.ini w katalogu, z którego go uruchomiono.\n"
                          "Tę samą galerię bez okien tworzy kadrel-cli (pomoc: kadrel-cli --help).\n"
                          "\n"
                          "Opcje:\n")
           + OpisOpcjiWPomocy(Opcje())
           + QStringLiteral("\n"
                            "Kod wyjścia: 0 po zamknięciu okna; 1, gdy nie ma pulpitu graficznego;\n"
                            "2, gdy wiersz polecenia jest błędny.\n"
                            "Błędy programu zgłaszaj na stronie %1\n")
                 .arg(AdresBledow);
}

} // namespace kadrel
