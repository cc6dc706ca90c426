// SPDX-License-Identifier: MIT
#pragma once

#include "core/galeria/linie_albumow.h"
#include "core/galeria/model_indeksu.h"
#include "core/galeria/parametry_przebiegu.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace kadrel {

// "index.html" for today's screens: the thumbnails in square cells of the table's size and
// colour that wrap to the screen's width, at most IloscKolumn in a row as the table had them.

// How many thumbnails a phone shows on its first screen (390 × 844 CSS pixels); those load at
// once, the rest as they come into view.
int MiniaturyPierwszegoEkranu(const WygladStron& w);

// The model as on the classic index (LinieNaglowkaIndeksu); sub-albums' cells get their style.
QStringList LinieNaglowkaIndeksuResponsywnego(const WygladStron& w, const ModelIndeksu& model, const QDate& data);

// A sub-album's cell among the thumbnails, of their size and wrapping as they do: its cover at
// both densities over its name and number of photos.
QString LiniaKomorkiAlbumuResponsywnej(const WygladStron& w, const KomorkaAlbumu& album);

// One photo's cell: its thumbnail at both densities, linked to its photo page.
QString LiniaMiniaturyResponsywnej(const WygladStron& w, const MiniaturaIndeksu& miniatura);

QStringList LinieZakonczeniaIndeksuResponsywnego();

} // namespace kadrel
