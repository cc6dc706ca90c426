// SPDX-License-Identifier: MIT
#include "core/obrazy/probkowanie.h"

#include "core/obrazy/orientacja.h"

#include <algorithm>
#include <cstring>

namespace kadrel {

// Scales a picture by nearest-pixel sampling and turns it upright while its rows stream in. The
// Probkownik constructor does the arithmetic once: it fixes the output size, then records which
// output lines each source row feeds and which source column each position along a line takes.
// DodajWiersz only looks these tables up and copies pixels. Each output line depends on a single
// source row, so rows may come in any order.
int ZrodloProbki(int d, int dlugoscCelu, int dlugoscZrodla)
{
    // Three pixels from ten take 10/6 = 1, 30/6 = 5 and 50/6 = 8. The largest d gives less than
    // dlugoscZrodla, so the index stays in range; dlugoscCelu must not be 0. The product is 64-bit
    // because it can outgrow an int.
    return static_cast<int>((2 * std::int64_t{d} + 1) * dlugoscZrodla / (2 * std::int64_t{dlugoscCelu}));
}

Wymiary WymiaryWyjscia(int szerokoscObrazu, int wysokoscObrazu, int szerokoscPudelka, int wysokoscPudelka)
{
    // A square picture is not landscape, so it gets the turned box.
    const bool poziomy = szerokoscObrazu > wysokoscObrazu;
    const std::int64_t szerokosc = poziomy ? szerokoscPudelka : wysokoscPudelka;
    const std::int64_t wysokosc = poziomy ? wysokoscPudelka : szerokoscPudelka;
    if (szerokosc <= 0 || wysokosc <= 0 || szerokoscObrazu <= 0 || wysokoscObrazu <= 0)
        return {static_cast<int>(szerokosc), static_cast<int>(wysokosc)};
    // The side that the box limits takes the box's; the other follows the picture, rounded to
    // the nearest pixel (a half up), so a 4:3 picture in a 4:3 box fills it exactly.
    const std::int64_t w = szerokoscObrazu;
    const std::int64_t h = wysokoscObrazu;
    // Cross-multiplied comparison of proportions, free of rounding. A 4000x3000 picture in a
    // 1000x700 box gives 3000000 > 2800000, so the height limits: the result is 933x700. The max
    // keeps a very thin picture from rounding to 0.
    if (szerokosc * h <= wysokosc * w)
        return {static_cast<int>(szerokosc), static_cast<int>(std::max<std::int64_t>(1, (2 * h * szerokosc + w) / (2 * w)))};
    return {static_cast<int>(std::max<std::int64_t>(1, (2 * w * wysokosc + h) / (2 * h))), static_cast<int>(wysokosc)};
}

namespace {

int Odbij(int wartosc, int dlugosc, bool odbicie)
{
    // Swaps 0 with dlugosc - 1, so wartosc must already lie within 0 to dlugosc - 1.
    return odbicie ? dlugosc - 1 - wartosc : wartosc;
}

} // namespace

Probkownik::Probkownik(int szerokoscZrodla, int wysokoscZrodla, int orientacja, int szerokoscPudelka,
                       int wysokoscPudelka)
    : zamiana_(ZamieniaBoki(orientacja))
{
    const int szerokoscPionowa = zamiana_ ? wysokoscZrodla : szerokoscZrodla;
    const int wysokoscPionowa = zamiana_ ? szerokoscZrodla : wysokoscZrodla;
    const Wymiary wyjscie = WymiaryWyjscia(szerokoscPionowa, wysokoscPionowa, szerokoscPudelka, wysokoscPudelka);
    wynik_.szerokosc = std::max(wyjscie.szerokosc, 0);
    wynik_.wysokosc = std::max(wyjscie.wysokosc, 0);
    // Filled before the early return for an empty output, so that DodajWiersz still finds an empty
    // range for each row and leaves the missing pixels alone.
    poczatekLinii_.assign(static_cast<std::size_t>(wysokoscZrodla), 0);
    koniecLinii_.assign(static_cast<std::size_t>(wysokoscZrodla), 0);
    if (wynik_.Pusty())
        return;
    wynik_.piksele.resize(static_cast<std::size_t>(wynik_.szerokosc) * static_cast<std::size_t>(wynik_.wysokosc) * 3);

    // Upright (ux, uy) comes from source (sx, sy). Without a swap sy follows uy and sx follows ux;
    // with one, sy follows ux and sx follows uy. Each may also run backwards.
    const Odbicia odbicia = OdbiciaOrientacji(orientacja);
    const int liczbaLinii = zamiana_ ? wynik_.szerokosc : wynik_.wysokosc;
    const int dlugoscLinii = zamiana_ ? wynik_.wysokosc : wynik_.szerokosc;
    // Swap or not, this equals wysokoscZrodla and the next one szerokoscZrodla, which is why Odbij
    // may mirror with the source's own sizes.
    const int dlugoscPionowaLinii = zamiana_ ? szerokoscPionowa : wysokoscPionowa;
    const int dlugoscPionowaWzdluz = zamiana_ ? wysokoscPionowa : szerokoscPionowa;

    // Inverts the sampling: each output line is entered at the source row it takes. Two rows
    // enlarged to four lines give row 0 the range [0, 2) and row 1 [2, 4); with odbicia.y the two
    // change places. A row no line samples keeps 0 and 0, an empty range.
    for (int linia = 0; linia < liczbaLinii; ++linia) {
        const int sy = Odbij(ZrodloProbki(linia, liczbaLinii, dlugoscPionowaLinii), wysokoscZrodla, odbicia.y);
        auto& poczatek = poczatekLinii_[static_cast<std::size_t>(sy)];
        auto& koniec = koniecLinii_[static_cast<std::size_t>(sy)];
        if (koniec == poczatek) {
            poczatek = linia;
            koniec = linia + 1;
        } else {
            poczatek = std::min(poczatek, linia);
            koniec = std::max(koniec, linia + 1);
        }
    }
    kolumnaZrodla_.resize(static_cast<std::size_t>(dlugoscLinii));
    for (int i = 0; i < dlugoscLinii; ++i)
        kolumnaZrodla_[static_cast<std::size_t>(i)] =
            Odbij(ZrodloProbki(i, dlugoscLinii, dlugoscPionowaWzdluz), szerokoscZrodla, odbicia.x);
}

void Probkownik::DodajWiersz(int y, const std::uint8_t* wiersz)
{
    // y is not checked: it must be a row of the source, and wiersz must hold three bytes for each
    // source column.
    const int poczatek = poczatekLinii_[static_cast<std::size_t>(y)];
    const int koniec = koniecLinii_[static_cast<std::size_t>(y)];
    if (poczatek == koniec)
        return;
    const std::size_t szerokosc = static_cast<std::size_t>(wynik_.szerokosc);
    std::uint8_t* piksele = wynik_.piksele.data();
    const std::size_t dlugosc = kolumnaZrodla_.size();

    // Every output line that samples this row is the same; build the first, copy it to the rest.
    if (!zamiana_) {
        std::uint8_t* cel = piksele + static_cast<std::size_t>(poczatek) * szerokosc * 3;
        for (std::size_t i = 0; i < dlugosc; ++i)
            std::memcpy(cel + i * 3, wiersz + static_cast<std::size_t>(kolumnaZrodla_[i]) * 3, 3);
        for (int linia = poczatek + 1; linia < koniec; ++linia)
            std::memcpy(piksele + static_cast<std::size_t>(linia) * szerokosc * 3, cel, szerokosc * 3);
        return;
    }
    // With swapped sides a line is an output column, its pixels a whole output row apart, so the
    // copies are made pixel by pixel instead of with one memcpy.
    for (int linia = poczatek; linia < koniec; ++linia) {
        for (std::size_t i = 0; i < dlugosc; ++i)
            std::memcpy(piksele + (i * szerokosc + static_cast<std::size_t>(linia)) * 3,
                        wiersz + static_cast<std::size_t>(kolumnaZrodla_[i]) * 3, 3);
    }
}

} // namespace kadrel
