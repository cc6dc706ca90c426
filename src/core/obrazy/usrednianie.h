// SPDX-License-Identifier: MIT
#pragma once

#include "core/obrazy/obraz_rgb.h"
#include "core/obrazy/skaluj_obraz.h"

#include <cstdint>
#include <vector>

namespace kadrel {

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
// colour along it, from which the sum of a row up to where an output pixel ends is read at two
// places, and each output pixel's share is the difference of its end's and its start's. Rows
// that lie wholly inside one output row of every box are first added up as they come, and a
// band of them is summed along once. A box of
// half the sides of another (the images of a page and their twins for dense screens) is made
// from that one's sums, four of its pixels to one of its own: the same area, so the same mean.
// Each box keeps two rows of sums and writes every finished row upright into its raster, so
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
    // Where an output pixel ends along a row: the source pixel the end falls in and how far into
    // it, in units in which a source pixel measures the output's length.
    struct Granica {
        std::uint32_t piksel;
        std::uint32_t czesc;
    };
    // One box: its output in the source's own orientation, the row being summed, the raster.
    struct Wyjscie {
        int szerokosc = 0;
        int wysokosc = 0;
        std::uint32_t dlugoscPiksela = 0; // a source pixel's length in those units
        std::vector<Granica> granice;     // empty for a box not summed from the rows
        std::vector<std::uint32_t> wiersz; // the current source row's share of each output pixel
        std::vector<std::uint64_t> sumy;   // the output row being summed
        std::vector<std::uint64_t> nastepne; // the next, for a row on the border of both
        int biezacy = 0;                   // that row
        std::uint64_t dzielnik = 1;        // the weight of one output pixel
        std::vector<std::size_t> pochodne; // the boxes of half its sides, made from its sums
        ObrazRgb obraz;
    };
    bool ZPodwojnego(std::size_t i);
    void ZWierszy(Wyjscie& w, int szerokoscWierszy) const;
    bool Wnetrze(int y);
    void DodajDoPasma(const std::uint8_t* wiersz);
    void ZamknijPasmo();
    void DodajSam(int y, const std::uint8_t* wiersz);
    template <typename Probka>
    void Narastajaco(const Probka* wiersz);
    void Udzialy(Wyjscie& w);
    void Dolicz(std::size_t i, std::int64_t linia, std::uint64_t waga);
    void DoliczUdzialy(std::size_t i, std::int64_t linia, std::uint64_t waga);
    void DoliczDwa(std::size_t i, std::int64_t linia, std::uint64_t waga, std::uint64_t nastepnej);
    Wyjscie& NaWiersz(std::size_t i, std::int64_t linia);
    void Zapisz(std::size_t i);

    int orientacja_;
    int liczbaWierszy_;
    std::vector<std::uint32_t> narastajaco_;
    // Rows that lie wholly inside one output row of every box, the same ones for all, summed
    // colour by colour before they are summed along: of at most kWierszyPasma rows, so 16 bits hold them.
    static constexpr int kWierszyPasma = 256;
    std::vector<std::uint16_t> pasmo_;
    int wierszyPasma_ = 0;
    std::vector<std::int64_t> linie_;      // the output row of each box that the current row lies in
    std::vector<std::int64_t> liniePasma_; // and those of the rows in the band
    std::vector<Wyjscie> wyjscia_;
};

} // namespace kadrel
