// SPDX-License-Identifier: MIT
#pragma once

#include "core/obrazy/obraz_rgb.h"
#include "core/obrazy/wymiary.h"

#include <cstdint>
#include <vector>

namespace kadrel {

// Nearest-pixel sampling: destination pixel d of D takes source pixel floor((2d + 1) * S / (2D)).
int ZrodloProbki(int d, int dlugoscCelu, int dlugoscZrodla);

// The size of the output for a box: a landscape picture (wider than high, after turning upright)
// goes into the box as given, any other picture into the box turned by a quarter, and takes the
// largest size inside it with its own proportions, each side rounded to the nearest pixel and at
// least 1. A box with a side of 0 gives an empty output.
Wymiary WymiaryWyjscia(int szerokoscObrazu, int wysokoscObrazu, int szerokoscPudelka, int wysokoscPudelka);

// Fills one output raster from the source rows as they are decoded, turning the picture upright
// by its EXIF orientation on the way. Only the rows the output samples are looked at.
class Probkownik {
public:
    Probkownik(int szerokoscZrodla, int wysokoscZrodla, int orientacja, int szerokoscPudelka, int wysokoscPudelka);

    void DodajWiersz(int y, const std::uint8_t* wiersz);
    ObrazRgb& Wynik() { return wynik_; }

private:
    ObrazRgb wynik_;
    bool zamiana_;
    // For every source row, the first and one-past-last output line (row, or column when the
    // orientation swaps the sides) that samples it; lines map to source rows monotonically.
    std::vector<int> poczatekLinii_;
    std::vector<int> koniecLinii_;
    // For every position along an output line, the source column it samples.
    std::vector<int> kolumnaZrodla_;
};

} // namespace kadrel
