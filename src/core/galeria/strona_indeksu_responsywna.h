// SPDX-License-Identifier: MIT
#pragma once

#include "core/galeria/linie_albumow.h"
#include "core/galeria/parametry_przebiegu.h"
#include "core/obrazy/wymiary.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace kadrel {

// "index.html" for today's screens: the thumbnails in square cells of the table's size and
// colour that wrap to the screen's width, at most IloscKolumn in a row as the table had them.

// How many thumbnails a phone shows on its first screen (390 × 844 CSS pixels); those load at
// once, the rest as they come into view.
int MiniaturyPierwszegoEkranu(const WygladStron& w);

// album: as on the classic index (LinieNaglowkaIndeksu); its sub-albums' cells get their style.
QStringList LinieNaglowkaIndeksuResponsywnego(const WygladStron& w, int iloscKolumn, const QDate& data,
                                              const AlbumWStronach& album = {});

// A sub-album's cell among the thumbnails, of their size and wrapping as they do: its cover at
// both densities over its name and number of photos.
QString LiniaKomorkiAlbumuResponsywnej(const WygladStron& w, const KomorkaAlbumu& album);

// One photo's cell: its thumbnail at both densities, linked to its photo page.
struct MiniaturaIndeksu {
    int n = 0;
    QString nazwa; // the photo's gallery name
    QString opis;
    Wymiary wymiary; // of the thumbnail
};
QString LiniaMiniaturyResponsywnej(const WygladStron& w, const MiniaturaIndeksu& miniatura);

QStringList LinieZakonczeniaIndeksuResponsywnego();

} // namespace kadrel
