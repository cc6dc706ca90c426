// SPDX-License-Identifier: MIT
#pragma once

#include "core/obrazy/jpeg_dekoder.h"
#include "core/obrazy/obraz_rgb.h"
#include "core/obrazy/zrodlo_wierszy.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

namespace kadrel {

struct Pudelko {
    int szerokosc = 0;
    int wysokosc = 0;
};

struct Przeskalowany {
    ObrazRgb obraz;
    QByteArray jpeg; // baseline JFIF, quality 90 unless asked otherwise; empty for a box with a side of 0
};

// How the outputs are made from the source: nearest-pixel sampling of the full-size decode,
// encoded 4:2:0, or exact area averaging of the full-size decode (or of the half-size one where
// that leaves four times every box), encoded 4:4:4.
enum class Filtr { Najblizszy, Usredniajacy };

// What making one box's image holds at most, besides the decoder: the raster, the encoder with
// its output buffer and the copy made of it, and for area averaging its rows of sums; the tables
// that map the source's rows onto the box grow with wierszeZrodla, the photo's height (0 before a
// photo is known). Area averaging also holds Usredniacz::PamiecWspolna once per photo.
std::int64_t PamiecObrazu(const Pudelko& pudelko, Filtr filtr, int wierszeZrodla = 0);

// Decodes once from a decoder whose header has been read, one output per box, each encoded at
// the quality given; the outputs carry the source's colour profile, so their colours are the photo's.
std::vector<Przeskalowany> SkalujZDekodera(ZrodloWierszy& dekoder, int orientacja, const std::vector<Pudelko>& pudelka,
                                           Filtr filtr = Filtr::Najblizszy, int jakosc = 90);

// Decodes the JPEG bytes once and stretches the upright picture into every box (turned for a
// picture that is not wider than high). The pixels are exactly those of nearest-pixel sampling
// of the full-size decode.
std::vector<Przeskalowany> SkalujDane(const QString& zrodlo, const QByteArray& dane,
                                      const std::vector<Pudelko>& pudelka, const LimityDekodowania& limity,
                                      Filtr filtr = Filtr::Najblizszy);

// The same, streaming the file ("Nie można otworzyć pliku …" when it cannot be read).
std::vector<Przeskalowany> SkalujPlik(const QString& zrodlo, const std::vector<Pudelko>& pudelka,
                                      const LimityDekodowania& limity, Filtr filtr = Filtr::Najblizszy);

// Writes the bytes as a new file put in place of cel; "Nie można utworzyć pliku …" when it cannot
// be made, and nothing of it stays when writing fails.
void ZapiszPlikObrazu(const QString& cel, const QByteArray& dane);

// One photo into one box, as a single call: the old destination goes first, so a failed call
// leaves none. Paths that are empty once trimmed make it do nothing.
void SkalujObraz(int szerokosc, int wysokosc, const QString& zrodlo, const QString& cel,
                 const LimityDekodowania& limity = {});

} // namespace kadrel
