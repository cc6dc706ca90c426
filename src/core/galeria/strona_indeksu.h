// SPDX-License-Identifier: MIT
#pragma once

#include "core/galeria/linie_albumow.h"
#include "core/galeria/model_indeksu.h"
#include "core/galeria/parametry_przebiegu.h"

#include <QDate>
#include <QStringList>

namespace kadrel {

// The classic "index.html": a table of IloscKolumn cells in a row, each a square of the
// thumbnail box's larger side. A model of an album of sub-albums alone has no link that starts
// the slideshow.
QStringList LinieNaglowkaIndeksu(const WygladStron& w, const ModelIndeksu& model, const QDate& data);

// A photo's cell; a row ends after it when it fills the row and more cells follow.
QStringList LinieMiniatury(const WygladStron& w, const ModelIndeksu& model, const MiniaturaIndeksu& miniatura,
                           const KomorkaIndeksu& komorka);

// A sub-album's cell, before the photos' cells.
QStringList LinieKomorkiAlbumu(const WygladStron& w, const ModelIndeksu& model, const KomorkaAlbumu& album,
                               const KomorkaIndeksu& komorka);

// komorek: every cell of the table, the sub-albums' and the photos'; the last row is filled up.
QStringList LinieZakonczeniaIndeksu(const WygladStron& w, const ModelIndeksu& model, int komorek);

} // namespace kadrel
