// SPDX-License-Identifier: MIT
#include "core/galeria/wynik_generacji.h"

#include "core/galeria/linie_albumow.h"

namespace kadrel {

// Turns the record of a run into the lines of its report, in a fixed order: the interruption
// notice, albums, warnings, left-out photos, damaged ones, removed files and last the background's
// withheld metadata. It only reads the record, and a section whose list is empty or whose flag is
// unset adds nothing, so an uneventful run gives an empty list. Within a section the record's own
// order is kept.
QStringList LinieWyniku(const WynikGeneracji& wynik)
{
    QStringList linie;
    if (wynik.przerwany)
        linie << QStringLiteral("Generowanie przerwano, więc galeria jest niepełna. Następne generowanie ją uzupełni, "
                                "a zdjęć już zrobionych nie będzie robić od nowa.");
    // An album with 3 photos of its own and 8 in its whole tree reads "3 zdjęcia w nim, 8 zdjęć
    // razem z podalbumami"; equal counts are told once.
    for (const ZapisanyAlbum& album : wynik.albumy) {
        // As its cell on the index above counts them, and how many of them are its own.
        const QString liczba = album.zdjecWDrzewie == album.zdjec
                                   ? LiczbaZdjecSlownie(album.zdjec)
                                   : QStringLiteral("%1 w nim, %2 razem z podalbumami")
                                         .arg(LiczbaZdjecSlownie(album.zdjec), LiczbaZdjecSlownie(album.zdjecWDrzewie));
        // One arg call fills all three places at once, so a "%2" inside an album's name stays as
        // it is; chained calls would replace it.
        linie << QStringLiteral("Zapisano album %1 (%2) w katalogu %3").arg(album.nazwa, liczba, album.folder);
    }
    linie << wynik.ostrzezenia;
    for (const PominieteZdjecie& zdjecie : wynik.pominiete)
        linie << QStringLiteral("Pominięto uszkodzone zdjęcie %1: %2").arg(zdjecie.sciezka, zdjecie.powod);
    for (const UszkodzoneZdjecie& zdjecie : wynik.uszkodzone)
        linie << QStringLiteral("Zdjęcie %1 jest uszkodzone (%2); w galerii jest to, co dało się z niego odczytać.")
                     .arg(zdjecie.sciezka, zdjecie.powod);
    for (const QString& nazwa : wynik.usuniete)
        linie << QStringLiteral("Usunięto stary plik galerii: %1").arg(nazwa);
    const UsunieteDaneTla& tlo = wynik.usunieteZTla;
    QStringList prywatne;
    if (tlo.polozenie)
        prywatne << QStringLiteral("położenie GPS");
    if (tlo.numerSeryjny)
        prywatne << QStringLiteral("numer seryjny aparatu");
    if (!prywatne.isEmpty())
        linie << QStringLiteral("Tło strony %1 skopiowano bez metadanych; nie opublikowano: %2.")
                     .arg(wynik.tlo, prywatne.join(QStringLiteral(", ")));
    return linie;
}

} // namespace kadrel
