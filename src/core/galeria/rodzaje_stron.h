// SPDX-License-Identifier: MIT
#pragma once

#include "core/galeria/dane_strony.h"
#include "core/galeria/linie_albumow.h"
#include "core/galeria/model_indeksu.h"
#include "core/galeria/parametry_przebiegu.h"

#include <QDate>
#include <QStringList>

namespace kadrel {

// A kind of pages (RodzajStron): how it writes each page's model. A new kind is one more
// enumerator and one more renderer of these models.
struct PisarzStron {
    QStringList (*naglowekIndeksu)(const WygladStron&, const ModelIndeksu&, const QDate&);
    QStringList (*komorkaAlbumu)(const WygladStron&, const ModelIndeksu&, const KomorkaAlbumu&, const KomorkaIndeksu&);
    QStringList (*miniatura)(const WygladStron&, const ModelIndeksu&, const MiniaturaIndeksu&, const KomorkaIndeksu&);
    QStringList (*zakonczenieIndeksu)(const WygladStron&, const ModelIndeksu&, int komorek);
    QStringList (*stronaZdjecia)(const WygladStron&, const DaneStrony&, const QDate&);
    QStringList (*stronaPokazu)(const WygladStron&, const DaneStrony&, const QDate&);
    // The pages offer each image at twice its box too, with the images' sizes (DaneStrony::zestaw),
    // so the run makes those images and a page changes with them.
    bool obrazyDwukrotne;
};

const PisarzStron& PisarzRodzaju(RodzajStron rodzaj);

} // namespace kadrel
