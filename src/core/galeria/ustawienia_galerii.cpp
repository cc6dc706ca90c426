// SPDX-License-Identifier: MIT
#include "core/galeria/ustawienia_galerii.h"

#include "core/platforma/daty.h"

namespace kadrel {

const QStringList& OfertyWielkosciMiniatur()
{
    // The list is built on the first call and lives until the program ends, so the reference may
    // be kept; the other fixed lists work alike. Sizes need the lower-case "x" at which
    // SzerokoscWymiaru and WysokoscWymiaru split them.
    static const QStringList oferty{"100x75", "144x108", "320x200", "420x320", "520x390", "640x480"};
    return oferty;
}

const QStringList& OfertyWielkosciObrazu()
{
    // The first offer equals the default of WielkoscObrazu.
    static const QStringList oferty{"520x390", "640x480", "800x600", "1024x768", "1280x600", "1280x720",
                                    "1280x768", "1280x800", "1400x1050", "1680x1050", "1600x1200",
                                    "1920x1200", "2048x1536"};
    return oferty;
}

const QStringList& OfertyTekstuPokazu()
{
    static const QStringList oferty{"Uruchom pokaz", "Pokaz", "Start"};
    return oferty;
}

const QStringList& OfertyTekstuGalerii()
{
    static const QStringList oferty{"Galeria", QStringLiteral("Przejdź do galerii"), "X", "Anuluj", "^"};
    return oferty;
}

const QStringList& OfertyTekstuPrzegladania()
{
    static const QStringList oferty{"[] Stop", "Zatrzymaj", "Wstrzymaj pokaz", "Wstrzymaj"};
    return oferty;
}

QStringList OfertyPodtytulu(const QDate& dzis)
{
    // These depend on the day, so they are made anew for each call and returned by value. The "r."
    // is joined on after formatting, which keeps it out of the date pattern.
    return {FormatujDatePolska(dzis, QStringLiteral("dd MMMM yyyy")) + QStringLiteral("r."),
            FormatujDatePolska(dzis, QStringLiteral("dddd, dd MMMM yyyy")) + QStringLiteral("r."),
            FormatujDatePolska(dzis, QStringLiteral("yyyy-MM-dd"))};
}

} // namespace kadrel
