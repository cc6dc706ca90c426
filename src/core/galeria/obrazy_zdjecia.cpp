// SPDX-License-Identifier: MIT
#include "core/galeria/obrazy_zdjecia.h"

#include "core/galeria/nazwy_galerii.h"
#include "core/obrazy/dane_zdjecia.h"
#include "core/obrazy/otworz_zdjecie.h"
#include "core/obrazy/usrednianie.h"
#include "core/obrazy/wczytaj_obraz.h"
#include "core/platforma/blad.h"

#include <algorithm>
#include <limits>

namespace {

// A gallery's thumbnail is small; anything larger at its name is not one of ours.
constexpr qint64 kNajwiekszaMiniatura = qint64{64} << 20;

// The photo's entry as this run would record it, its images as they stand in the gallery now.
ObrazyZdjecia WpisZdjecia(const ZadanieZdjecia& zadanie, const UstawieniaObrazow& u, const GaleriaNaDysku& galeria)
{
    ObrazyZdjecia wynik;
    const QStringList nazwy = NazwyObrazow(zadanie.nazwa, u.dwukrotne);
    const auto [stanZrodla, wezelZrodla] = OdczytajStanIWezel(zadanie.sciezkaZrodla);
    wynik.wpis = {zadanie.nazwa, zadanie.sciezkaZrodla, stanZrodla,
                  u.maly,        u.duzy,              galeria.Stan(nazwy[0]),
                  galeria.Stan(nazwy[1]), u.filtr,   std::nullopt,
                  {}};
    if (u.wezlyZrodel)
        wynik.wpis.wezelZrodla = wezelZrodla;
    if (u.dwukrotne)
        wynik.wpis.dwukrotne = StanDwukrotnych{galeria.Stan(nazwy[2]), galeria.Stan(nazwy[3])};
    return wynik;
}

// True when the record says the images in the gallery are still the photo's own; the result is
// then complete but for the thumbnail a window shows.
bool ZPamieci(ObrazyZdjecia& wynik, const ZadanieZdjecia& zadanie, const UstawieniaObrazow& u,
              const PamiecGalerii& pamiec)
{
    const WpisPamieci* poprzedni = pamiec.Aktualny(wynik.wpis);
    if (!poprzedni)
        return false;
    wynik.zPamieci = true;
    wynik.wpis.wymiary = poprzedni->wymiary;
    // The pages are written anew, the line with them.
    if (u.daneZdjecia)
        wynik.daneZdjecia = LiniaDanychZdjecia(CzytajMetadane(zadanie.sciezkaZrodla, u.heif).exif);
    return true;
}

// What the photo holds while its images are made, but for the decoder's buffer that a block of
// the pool takes: every output carries the photo's colour profile through the encoder too.
std::int64_t PamiecZdjecia(const ZrodloWierszy& dekoder, const std::vector<Pudelko>& pudelka, Filtr filtr)
{
    const std::int64_t profil = dekoder.ProfilIcc().size();
    std::int64_t bajty = dekoder.PamiecDekodowania() - dekoder.PamiecBloku();
    for (const Pudelko& pudelko : pudelka)
        bajty += PamiecObrazu(pudelko, filtr, dekoder.Wysokosc()) + 3 * profil;
    if (filtr == Filtr::Usredniajacy)
        bajty += Usredniacz::PamiecWspolna(dekoder.Szerokosc());
    return bajty;
}

} // namespace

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

std::int64_t PamiecWyjscia(const Pudelko& pudelko, Filtr filtr)
{
    return PamiecObrazu(pudelko, filtr);
}

Pudelko Dwukrotne(const Pudelko& pudelko)
{
    const auto podwojony = [](int bok) {
        return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{2} * bok, 0, std::numeric_limits<int>::max()));
    };
    return {podwojony(pudelko.szerokosc), podwojony(pudelko.wysokosc)};
}

std::vector<Pudelko> PudelkaObrazow(const UstawieniaObrazow& u)
{
    std::vector<Pudelko> pudelka{u.maly, u.duzy};
    if (u.dwukrotne)
        pudelka.insert(pudelka.end(), {Dwukrotne(u.maly), Dwukrotne(u.duzy)});
    return pudelka;
}

std::optional<ObrazyZdjecia> ObrazyZPamieci(const ZadanieZdjecia& zadanie, const UstawieniaObrazow& u,
                                            const GaleriaNaDysku& galeria, const PamiecGalerii& pamiec)
{
    ObrazyZdjecia wynik = WpisZdjecia(zadanie, u, galeria);
    if (!ZPamieci(wynik, zadanie, u, pamiec))
        return std::nullopt;
    if (u.podglad)
        wynik.podglad = MiniaturaZGalerii(galeria, NazwaMiniatury(zadanie.nazwa), u.limity);
    return wynik;
}

std::optional<ObrazyZdjecia> ZrobObrazy(const ZadanieZdjecia& zadanie, const UstawieniaObrazow& u,
                                        const GaleriaNaDysku& galeria, const PamiecGalerii& pamiec,
                                        Przydzial& przydzial)
{
    ObrazyZdjecia wynik = WpisZdjecia(zadanie, u, galeria);
    if (ZPamieci(wynik, zadanie, u, pamiec)) {
        // The thumbnail read back holds its file and its raster, less than making it did.
        if (u.podglad) {
            if (!przydzial.Zajmij(PamiecObrazu(u.maly, Filtr::Najblizszy)))
                return std::nullopt;
            wynik.podglad = MiniaturaZGalerii(galeria, NazwaMiniatury(zadanie.nazwa), u.limity);
        }
        return wynik;
    }
    OtwarteZdjecie zdjecie = OtworzZdjecie(zadanie.sciezkaZrodla, u.limity, u.heif);
    ZrodloWierszy& dekoder = *zdjecie.dekoder;
    const std::vector<Pudelko> pudelka = PudelkaObrazow(u);
    if (!przydzial.Zajmij(PamiecZdjecia(dekoder, pudelka, u.filtr), dekoder.PamiecBloku()))
        return std::nullopt;
    if (przydzial.Blok())
        dekoder.UzyjBloku(*przydzial.Blok());
    if (dekoder.WieleWatkow())
        dekoder.UstawWatki(1 + przydzial.WolneWatki());
    if (u.daneZdjecia)
        wynik.daneZdjecia = LiniaDanychZdjecia(CzytajMetadane(zadanie.sciezkaZrodla, u.heif).exif);
    std::vector<Przeskalowany> obrazy = SkalujZDekodera(dekoder, zdjecie.orientacja, pudelka, u.filtr);
    wynik.wpis.wymiary = {{obrazy[0].obraz.szerokosc, obrazy[0].obraz.wysokosc},
                          {obrazy[1].obraz.szerokosc, obrazy[1].obraz.wysokosc}};
    for (Przeskalowany& obraz : obrazy)
        wynik.jpegi.push_back(std::move(obraz.jpeg));
    wynik.uszkodzenie = dekoder.Uszkodzenie();
    if (u.podglad)
        wynik.podglad = std::move(obrazy.front().obraz);
    return wynik;
}
