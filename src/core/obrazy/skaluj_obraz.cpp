// SPDX-License-Identifier: MIT
#include "core/obrazy/skaluj_obraz.h"

#include "core/obrazy/jpeg_koder.h"
#include "core/obrazy/orientacja.h"
#include "core/obrazy/probkowanie.h"
#include "core/obrazy/usrednianie.h"
#include "core/platforma/blad.h"
#include "core/platforma/katalog.h"
#include "core/platforma/pliki.h"
#include "core/platforma/tekst.h"

#include <algorithm>
#include <optional>

namespace kadrel {

namespace {

// Turns one decoded photo into a JPEG for each requested box. Rows come from a ZrodloWierszy one
// at a time and go to every box's scaler in the same pass, so the photo is decoded once however
// many boxes there are. The filter picks nearest-pixel sampling or area averaging; the finished
// rasters are then encoded with the source's colour profile, in the order of the boxes. SkalujDane
// and SkalujPlik build the decoder and find the orientation, and SkalujObraz joins scaling to
// writing the result.
std::vector<Przeskalowany> Zakoduj(std::vector<ObrazRgb> obrazy, int jakosc, Chrominancja chrominancja,
                                   const QByteArray& profilIcc)
{
    std::vector<Przeskalowany> wyniki;
    wyniki.reserve(obrazy.size());
    for (ObrazRgb& obraz : obrazy) {
        Przeskalowany wynik;
        // The raster moves into the result before encoding, so no second copy of it exists while
        // KodujJpeg runs.
        wynik.obraz = std::move(obraz);
        wynik.jpeg = KodujJpeg(wynik.obraz, jakosc, chrominancja, profilIcc);
        wyniki.push_back(std::move(wynik));
    }
    return wyniki;
}

// Pulls rows until the decoder returns null, numbering them from 0, and closes the decoder after
// the last. The caller must have called Rozpocznij first; if dodaj throws, Zakoncz is not reached.
template <typename Dodaj>
void Dekoduj(ZrodloWierszy& dekoder, Dodaj dodaj)
{
    int y = 0;
    while (const std::uint8_t* wiersz = dekoder.CzytajWiersz())
        dodaj(y++, wiersz);
    dekoder.Zakoncz();
}

std::vector<ObrazRgb> Najblizsze(ZrodloWierszy& dekoder, int orientacja, const std::vector<Pudelko>& pudelka)
{
    // No DCT scale is set here, so the samplers are built for the size in the header and see
    // full-size rows.
    std::vector<Probkownik> probkowniki;
    probkowniki.reserve(pudelka.size());
    for (const Pudelko& pudelko : pudelka)
        probkowniki.emplace_back(dekoder.Szerokosc(), dekoder.Wysokosc(), orientacja, pudelko.szerokosc,
                                 pudelko.wysokosc);
    dekoder.Rozpocznij();
    Dekoduj(dekoder, [&probkowniki](int y, const std::uint8_t* wiersz) {
        for (Probkownik& probkownik : probkowniki)
            probkownik.DodajWiersz(y, wiersz);
    });
    std::vector<ObrazRgb> obrazy;
    for (Probkownik& probkownik : probkowniki)
        obrazy.push_back(std::move(probkownik.Wynik()));
    return obrazy;
}

std::vector<ObrazRgb> Usrednione(ZrodloWierszy& dekoder, int orientacja, const std::vector<Pudelko>& pudelka)
{
    // The order matters: the scale is chosen from the header's size, decoding starts with it, and
    // only then is the averager built, because it needs both the source size and the size of the
    // rows that will arrive.
    dekoder.UstawSkaleDct(LicznikSkaliDct(dekoder.Szerokosc(), dekoder.Wysokosc(), orientacja, pudelka));
    dekoder.Rozpocznij();
    Usredniacz usredniacz(dekoder.Szerokosc(), dekoder.Wysokosc(), dekoder.SzerokoscWyjscia(), dekoder.WysokoscWyjscia(),
                          orientacja, pudelka);
    Dekoduj(dekoder, [&usredniacz](int y, const std::uint8_t* wiersz) { usredniacz.DodajWiersz(y, wiersz); });
    return usredniacz.Wyniki();
}

// libjpeg's working rows and tables for an output, measured at about 40 bytes per column and
// 100 KiB; the output buffer grows by doubling and is copied out, while a JPEG at quality 90
// stays below two thirds of its raster even on noise.
constexpr std::int64_t kKoderNaKolumne = 64;
constexpr std::int64_t kKoderStaly = 256 * 1024;
// A JPEG below 2 bytes per pixel may sit in a buffer twice its size, 4 bytes, and its copy adds 2
// more: 6 in all.
constexpr std::int64_t kWyjscieNaPiksel = 2 * 3;
// The row tables of both scalers: which output lines each source row feeds.
constexpr std::int64_t kTabliceNaWiersz = 24;

} // namespace

std::int64_t PamiecObrazu(const Pudelko& pudelko, Filtr filtr, int wierszeZrodla)
{
    // Negative sides count as 0, and the 64-bit type keeps the products below from overflowing an
    // int. A 300 by 200 box when sampling: 60000 * 9 + 300 * 64 + 262144 = 821344 bytes, plus 24
    // for each source row.
    const std::int64_t szerokosc = std::max(pudelko.szerokosc, 0);
    const std::int64_t bok = std::max(szerokosc, std::int64_t{std::max(pudelko.wysokosc, 0)});
    const std::int64_t piksele = szerokosc * std::max(pudelko.wysokosc, 0);
    // A picture that is not wider than high gets the box turned: its longer side may be a row.
    std::int64_t bajty = piksele * (3 + kWyjscieNaPiksel) + bok * kKoderNaKolumne + kKoderStaly;
    if (filtr == Filtr::Usredniajacy)
        bajty += Usredniacz::PamiecPudelka(static_cast<int>(bok));
    return bajty + std::int64_t{std::max(wierszeZrodla, 0)} * kTabliceNaWiersz;
}

std::vector<Przeskalowany> SkalujZDekodera(ZrodloWierszy& dekoder, int orientacja, const std::vector<Pudelko>& pudelka,
                                           Filtr filtr, int jakosc)
{
    // Averaged images keep the colour detail that averaging keeps: sampled ones are made as the
    // default gallery has always made them. Both carry the source's colour profile.
    if (filtr == Filtr::Usredniajacy)
        return Zakoduj(Usrednione(dekoder, orientacja, pudelka), jakosc, Chrominancja::Pelna444, dekoder.ProfilIcc());
    return Zakoduj(Najblizsze(dekoder, orientacja, pudelka), jakosc, Chrominancja::Polowa420, dekoder.ProfilIcc());
}

std::vector<Przeskalowany> SkalujDane(const QString& zrodlo, const QByteArray& dane,
                                      const std::vector<Pudelko>& pudelka, const LimityDekodowania& limity,
                                      Filtr filtr)
{
    DekoderJpeg dekoder(zrodlo, dane, limity);
    return SkalujZDekodera(dekoder, OdczytajOrientacje(dane), pudelka, filtr);
}

std::vector<Przeskalowany> SkalujPlik(const QString& zrodlo, const std::vector<Pudelko>& pudelka,
                                      const LimityDekodowania& limity, Filtr filtr)
{
    const int orientacja = OdczytajOrientacjePliku(zrodlo);
    DekoderJpeg dekoder(zrodlo, limity);
    return SkalujZDekodera(dekoder, orientacja, pudelka, filtr);
}

void ZapiszPlikObrazu(const QString& cel, const QByteArray& dane)
{
    const QString katalog = KatalogZeSciezki(cel);
    // Both live outside the try so they outlast it, while only failures to open the folder or
    // create the file get the message below; errors from Dopisz and Umiesc pass through unchanged.
    // The folder is declared first, so it is destroyed after the file made in it.
    std::optional<Katalog> folder;
    std::optional<NowyPlik> plik;
    try {
        folder.emplace(Katalog::Otworz(katalog.isEmpty() ? QStringLiteral(".") : katalog));
        plik.emplace(*folder, NazwaZeSciezki(cel));
    } catch (const Blad& blad) {
        throw Blad(QStringLiteral("Nie można utworzyć pliku %1. %2").arg(cel, blad.Komunikat()));
    }
    plik->Dopisz(dane);
    plik->Umiesc();
}

void SkalujObraz(int szerokosc, int wysokosc, const QString& zrodlo, const QString& cel,
                 const LimityDekodowania& limity)
{
    if (Przytnij(zrodlo).isEmpty() || Przytnij(cel).isEmpty())
        return;
    UsunPlik(cel);
    const auto wyniki = SkalujPlik(zrodlo, {Pudelko{szerokosc, wysokosc}}, limity);
    // One box was given, so there is exactly one result and front() is valid.
    ZapiszPlikObrazu(cel, wyniki.front().jpeg);
}

} // namespace kadrel
