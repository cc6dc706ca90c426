// SPDX-License-Identifier: MIT
#pragma once

#include "core/obrazy/obraz_rgb.h"
#include "core/obrazy/skaluj_obraz.h"

#include <cstdint>
#include <vector>

namespace kadrel {

// The decode scale M/8 for libjpeg (M 1, 4 or 8): the smallest whose rows hold at least twice as
// many pixels as every box needs along each side. A scaled inverse DCT is no area average: with
// about one scaled pixel per output pixel the images come out 2 to 4 dB below the area average of
// the full decode, with two or more within 0.3 dB of it. The 2 × 2 transform of 1/4 stays about
// 1 dB below even at twice the box, and the scales that are no power of two are both slower and
// further off, so they are left out. szerokosc and wysokosc are the stored (not upright) sides of
// the full-size photo.
int LicznikSkaliDct(int szerokosc, int wysokosc, int orientacja, const std::vector<Pudelko>& pudelka);

// Fills one output raster by area averaging: each output pixel is the mean of the source pixels
// it covers, a pixel on the border counted by the part of it inside. The box is chosen by the
// full-size photo's upright shape, the rows may come from a decode at reduced scale. The picture
// is turned upright by its EXIF orientation on the way; only the output and one row of column
// sums are held, never the source raster.
class Usredniacz {
public:
    Usredniacz(int szerokoscPelna, int wysokoscPelna, int szerokoscWierszy, int liczbaWierszy, int orientacja,
               Pudelko pudelko);

    void DodajWiersz(int y, const std::uint8_t* wiersz);
    // The averaged picture, upright; call once, after the last row.
    ObrazRgb Wynik();

private:
    // Along one side, in units in which a source pixel measures the output's length and an output
    // pixel the source's: for every source pixel, the output pixels it falls into and by how much.
    struct Udzial {
        int cel;
        std::uint32_t waga;
    };
    struct Os {
        std::vector<int> poczatek; // per source pixel, into udzialy; one entry more at the end
        std::vector<Udzial> udzialy;
    };
    static Os Podzial(int zrodlo, int cel);
    // The same seen from the output: its first and last source pixel with their weights; the
    // pixels between lie wholly inside and weigh the output's length each.
    struct Zakres {
        int pierwszy;
        int ostatni;
        std::uint32_t wagaPierwszego;
        std::uint32_t wagaOstatniego;
    };
    static std::vector<Zakres> Zakresy(int zrodlo, int cel);

    int orientacja_;
    int szerokoscSiatki_ = 0; // the output in the source's own orientation
    int wysokoscSiatki_ = 0;
    std::uint64_t calosc_ = 1; // the weight of one output pixel
    std::uint32_t wagaWnetrza_ = 0;
    std::vector<Zakres> poziomo_;
    Os pionowo_;
    std::vector<std::uint32_t> wiersz_;
    std::vector<std::uint64_t> sumy_;
};

} // namespace kadrel
