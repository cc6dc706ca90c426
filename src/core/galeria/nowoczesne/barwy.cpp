// SPDX-License-Identifier: MIT
#include "core/galeria/nowoczesne/barwy.h"

#include <algorithm>
#include <cmath>

namespace kadrel::nowoczesne {

namespace {

// Measures the contrast of two colours and moves a colour towards black or white until it stands
// out enough from its ground. Colours are 0xRRGGBB numbers. Each channel is cut out by a shift,
// made linear and weighted into a luminance, and contrast is the ratio of two such luminances.
// Mending mixes in steps of one percent and measures every step, while the list of pairs reports
// the user's colours as they were set, unmended.
double Skladowa(Barwa kolor, int przesuniecie)
{
    const double c = ((kolor >> przesuniecie) & 0xFFu) / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminancja(Barwa kolor)
{
    return 0.2126 * Skladowa(kolor, 16) + 0.7152 * Skladowa(kolor, 8) + 0.0722 * Skladowa(kolor, 0);
}

Barwa Zmieszaj(Barwa kolor, Barwa z, int udzialNa100)
{
    Barwa wynik = 0;
    for (const int przesuniecie : {16, 8, 0}) {
        const int a = static_cast<int>((kolor >> przesuniecie) & 0xFFu);
        const int b = static_cast<int>((z >> przesuniecie) & 0xFFu);
        // Adding 50 before the division rounds to the nearest whole: black mixed with 1 percent of
        // white gives (0 + 255 + 50) / 100 = 3 in each channel, where plain division would give 2.
        wynik |= static_cast<Barwa>((a * (100 - udzialNa100) + b * udzialNa100 + 50) / 100) << przesuniecie;
    }
    return wynik;
}

} // namespace

double Kontrast(Barwa a, Barwa b)
{
    const double la = Luminancja(a);
    const double lb = Luminancja(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Barwa BarwaOKontrascie(Barwa kolor, Barwa tlo, double prog)
{
    // Near a luminance of 0.18 black and white contrast about equally with the ground, roughly 4.6
    // to 1, so the end chosen here reaches the default threshold on any ground. A higher prog may
    // lie out of reach, and then the loop ends and cel is returned as the best there is.
    const Barwa cel = Luminancja(tlo) > 0.18 ? 0x000000 : 0xFFFFFF;
    for (int udzial = 0; udzial < 100; ++udzial) {
        const Barwa zmieszana = Zmieszaj(kolor & 0xFFFFFFu, cel, udzial);
        if (Kontrast(zmieszana, tlo) >= prog)
            return zmieszana;
    }
    return cel;
}

QString BarwaCss(Barwa kolor)
{
    return u'#' + QStringLiteral("%1").arg(kolor & 0xFFFFFFu, 6, 16, QLatin1Char('0'));
}

QList<ParaBarw> ParyBarw(const Wyglad& w)
{
    const QList<std::pair<QString, Barwa>> kolory{{QStringLiteral("KolorPrzyciskow"), w.przyciski},
                                                  {QStringLiteral("KolorPrzyciskowAktywny"), w.przyciskiAktywne},
                                                  {QStringLiteral("KolorNumeracji"), w.numeracja},
                                                  {QStringLiteral("KolorOpisu"), w.opis}};
    QList<ParaBarw> pary;
    for (const auto& [nazwa, kolor] : kolory)
        for (const bool ciemny : {false, true}) {
            const Barwa tlo = ciemny ? kTloCiemne : kTloJasne;
            pary << ParaBarw{.nazwa = nazwa, .ciemny = ciemny, .kolor = kolor, .tlo = tlo,
                             .kontrast = Kontrast(kolor, tlo)};
        }
    return pary;
}

} // namespace kadrel::nowoczesne
