// SPDX-License-Identifier: MIT
#include "core/gallery/obrazy_zdjecia.h"

#include "core/gallery/nazwy_galerii.h"
#include "core/imaging/orientacja.h"
#include "core/imaging/wczytaj_obraz.h"
#include "core/platform/blad.h"

namespace {

// A gallery's thumbnail is small; anything larger at its name is not one of ours.
constexpr qint64 kNajwiekszaMiniatura = qint64{64} << 20;

ObrazRgb MiniaturaZGalerii(const GaleriaNaDysku& galeria, const QString& nazwa, const LimityDekodowania& limity)
{
    const QByteArray dane = galeria.Folder().Czytaj(nazwa, kNajwiekszaMiniatura);
    try {
        return WczytajObraz(nazwa, dane, limity);
    } catch (const Blad&) {
        // A thumbnail of 0 bytes (a box with a side of 0) has no picture to show.
        return {};
    }
}

} // namespace

std::int64_t PamiecWyjscia(const Pudelko& pudelko, Filtr filtr)
{
    return PamiecObrazu(pudelko, filtr);
}

std::optional<ObrazyZdjecia> ZrobObrazy(const ZadanieZdjecia& zadanie, const UstawieniaObrazow& u,
                                        const GaleriaNaDysku& galeria, const PamiecGalerii& pamiec,
                                        Przydzial& przydzial)
{
    ObrazyZdjecia wynik;
    const QString maly = NazwaMiniatury(zadanie.nazwa);
    wynik.wpis = {zadanie.nazwa, zadanie.sciezkaZrodla, OdczytajStan(zadanie.sciezkaZrodla),
                  u.maly,        u.duzy,                 galeria.Stan(maly),
                  galeria.Stan(NazwaObrazu(zadanie.nazwa)), u.filtr};
    if (pamiec.Aktualne(wynik.wpis)) {
        wynik.zPamieci = true;
        // The thumbnail read back holds its file and its raster, less than making it did.
        if (u.podglad) {
            if (!przydzial.Zajmij(PamiecObrazu(u.maly, Filtr::Najblizszy)))
                return std::nullopt;
            wynik.podglad = MiniaturaZGalerii(galeria, maly, u.limity);
        }
        return wynik;
    }
    const int orientacja = OdczytajOrientacjePliku(zadanie.sciezkaZrodla);
    DekoderJpeg dekoder(zadanie.sciezkaZrodla, u.limity);
    const int wiersze = dekoder.Wysokosc();
    if (!przydzial.Zajmij(dekoder.PamiecDekodowania() + PamiecObrazu(u.maly, u.filtr, wiersze)
                          + PamiecObrazu(u.duzy, u.filtr, wiersze)))
        return std::nullopt;
    std::vector<Przeskalowany> obrazy = SkalujZDekodera(dekoder, orientacja, {u.maly, u.duzy}, u.filtr);
    for (Przeskalowany& obraz : obrazy)
        wynik.jpegi.push_back(std::move(obraz.jpeg));
    wynik.uszkodzenie = dekoder.Uszkodzenie();
    if (u.podglad)
        wynik.podglad = std::move(obrazy.front().obraz);
    return wynik;
}
