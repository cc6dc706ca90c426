// SPDX-License-Identifier: MIT
#pragma once

#include "core/obrazy/obraz_rgb.h"
#include "core/obrazy/skaluj_obraz.h"

#include <cstdint>
#include <vector>

// The decode scale M/8 for libjpeg (M 4 or 8): half size when its rows hold at least
// kZapasPolowy times as many pixels as every box needs along each side, else full size. A
// scaled inverse DCT is no area average: on photographs with fine detail, half size leaves the
// images up to 1.5 dB below the area average of the full decode at twice the box, 0.8 dB at four
// times, 0.2 dB from six times on, and saves 10 to 25 % of the decode. The scales below half are
// further off at the same margin and save nothing on a progressive photo, which they read
// nearly whole. szerokosc and wysokosc are the stored (not upright) sides of the full-size photo.
inline constexpr int kZapasPolowy = 6;
int LicznikSkaliDct(int szerokosc, int wysokosc, int orientacja, const std::vector<Pudelko>& pudelka);

// Fills one output raster per box by area averaging: each output pixel is the mean of the source
// pixels it covers, a pixel on the border counted by the part of it inside, in exact integer
// arithmetic. Each box is chosen by the full-size photo's upright shape, the rows may come from a
// decode at reduced scale. Each source row is read once for all boxes: a running sum of each
// colour along it, from which every output pixel's share of the row is the difference of two.
// Each box keeps one row of sums and writes every finished row upright into its raster, so
// neither the source raster nor a raster of sums is ever held.
class Usredniacz {
public:
    Usredniacz(int szerokoscPelna, int wysokoscPelna, int szerokoscWierszy, int liczbaWierszy, int orientacja,
               const std::vector<Pudelko>& pudelka);

    void DodajWiersz(int y, const std::uint8_t* wiersz);
    // The averaged pictures, upright, one per box in their order; call once, after the last row.
    std::vector<ObrazRgb> Wyniki();

    // What one box holds besides its raster, and what the shared running sums hold for rows of
    // szerokoscWierszy pixels.
    static std::int64_t PamiecPudelka(int bokPudelka);
    static std::int64_t PamiecWspolna(int szerokoscWierszy);

private:
    // Along a row: an output pixel's first and last source pixel with the part of each inside;
    // the pixels between lie wholly inside.
    struct Zakres {
        int pierwszy;
        int ostatni;
        std::uint32_t wagaPierwszego;
        std::uint32_t wagaOstatniego;
    };
    // One box: its output in the source's own orientation, the row being summed, the raster.
    struct Wyjscie {
        int szerokosc = 0;
        int wysokosc = 0;
        std::uint32_t wagaWnetrza = 0;
        std::vector<Zakres> poziomo;
        std::vector<std::uint32_t> wiersz; // the current source row's share of each output pixel
        std::vector<std::uint64_t> sumy;   // the output row being summed
        int biezacy = 0;                   // that row
        ObrazRgb obraz;
    };
    void Dodaj(Wyjscie& w, int y, const std::uint8_t* wiersz) const;
    void Zapisz(Wyjscie& w) const;

    int orientacja_;
    int liczbaWierszy_;
    std::uint64_t calosc_ = 1; // the weight of one output pixel
    std::vector<std::uint32_t> narastajaco_;
    std::vector<Wyjscie> wyjscia_;
};
