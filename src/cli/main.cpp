// SPDX-License-Identifier: MIT
#include "cli/argumenty.h"
#include "cli/postep_terminala.h"
#include "core/gallery/generuj_galerie.h"
#include "core/photos/lista_plikow.h"
#include "core/platform/blad.h"
#include "core/platform/pliki.h"
#include "core/platform/tekst.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>

#include <cstdio>
#include <unistd.h>

namespace {

void Wypisz(std::FILE* wyjscie, const QString& tekst)
{
    std::fputs(tekst.toUtf8().constData(), wyjscie);
}

QString KatalogBezwzgledny(const QString& katalog)
{
    return ZUkosnikiem(QDir(katalog).absolutePath());
}

int Uruchom(const ArgumentyCli& argumenty)
{
    const QString zrodla = KatalogBezwzgledny(argumenty.katalogZrodlowy);
    if (!KatalogIstnieje(zrodla))
        throw Blad(QStringLiteral("Katalog źródłowy %1 nie istnieje.").arg(zrodla));
    const PrzelacznikiGeneracji& p = argumenty.przelaczniki;
    const ListaPlikow lista = WczytajListe(zrodla, QDate::currentDate(), {p.heif, p.opisyZMetadanych});
    for (const QString& ostrzezenie : lista.Ostrzezenia)
        Wypisz(stderr, QStringLiteral("kadrel-cli: ") + ostrzezenie + u'\n');
    const QString brak = PierwszyBrak(argumenty.ustawienia, lista.LiczbaZdjec());
    if (brak == QLatin1String("LiczbaZdjec"))
        throw Blad((p.heif ? QStringLiteral("W katalogu %1 nie ma zdjęć .jpg, .jpeg, .jpe, .heic ani .heif.")
                           : QStringLiteral("W katalogu %1 nie ma zdjęć .jpg."))
                       .arg(zrodla));
    if (!brak.isEmpty())
        throw Blad(QStringLiteral("Brak wartości pola %1 (ustaw je opcją --ustaw %1=...).").arg(brak));

    const QString cel = argumenty.katalogDocelowy.isEmpty() ? DomyslnyKatalogDocelowy()
                                                            : KatalogBezwzgledny(argumenty.katalogDocelowy);
    PostepTerminala postep(lista.LiczbaZdjec(), stderr, ::isatty(STDERR_FILENO) == 1);
    OpcjeGeneracji opcje = OpcjeUzytkownika(argumenty.przelaczniki);
    opcje.watki = argumenty.watki;
    const WynikGeneracji wynik = GenerujGalerieZWynikiem(argumenty.ustawienia, lista, zrodla, cel, postep, opcje);
    for (const QString& linia : LinieWyniku(wynik))
        Wypisz(stderr, QStringLiteral("kadrel-cli: ") + linia + u'\n');
    Wypisz(stdout, wynik.katalogGalerii + u'\n');
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication aplikacja(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("kadrel"));
    try {
        const ArgumentyCli argumenty = CzytajArgumenty(aplikacja.arguments().mid(1));
        if (argumenty.pomoc) {
            Wypisz(stdout, TekstPomocy());
            return 0;
        }
        if (argumenty.wersja) {
            Wypisz(stdout, TekstWersji());
            return 0;
        }
        return Uruchom(argumenty);
    } catch (const Blad& blad) {
        Wypisz(stderr, QStringLiteral("kadrel-cli: ") + blad.Komunikat() + u'\n');
    } catch (const std::bad_alloc&) {
        Wypisz(stderr, QStringLiteral("kadrel-cli: za mało pamięci.\n"));
    } catch (const std::exception& blad) {
        Wypisz(stderr, QStringLiteral("kadrel-cli: nieoczekiwany błąd: %1\n").arg(QString::fromLocal8Bit(blad.what())));
    }
    return 1;
}
