// SPDX-License-Identifier: MIT
#pragma once

#include "core/galeria/dane_strony.h"
#include "core/galeria/linie_albumow.h"
#include "core/galeria/model_indeksu.h"
#include "core/galeria/parametry_przebiegu.h"

#include <QByteArray>
#include <QDate>
#include <QStringList>

namespace kadrel {

// Which images of each photo a kind's pages offer: the image of each box, those and their twins of
// twice the box, or the modern pages' images at every width of their ladders.
enum class ObrazyRodzaju { Pudelka, ZDwukrotnymi, Szczeble };

// A kind of pages (RodzajStron): how it writes each page's model. A new kind is one more
// enumerator and one more renderer of these models.
struct PisarzStron {
    QStringList (*naglowekIndeksu)(const WygladStron&, const ModelIndeksu&, const QDate&);
    QStringList (*komorkaAlbumu)(const WygladStron&, const ModelIndeksu&, const KomorkaAlbumu&, const KomorkaIndeksu&);
    QStringList (*miniatura)(const WygladStron&, const ModelIndeksu&, const MiniaturaIndeksu&, const KomorkaIndeksu&);
    QStringList (*zakonczenieIndeksu)(const WygladStron&, const ModelIndeksu&, int komorek);
    QStringList (*stronaZdjecia)(const WygladStron&, const DaneStrony&, const QDate&);
    QStringList (*stronaPokazu)(const WygladStron&, const DaneStrony&, const QDate&);
    // The images the run makes for these pages; but for the boxes' alone, the pages give the
    // images' sizes (DaneStrony::zestaw), so a page changes with them.
    ObrazyRodzaju obrazy;
    // A page's text as its file holds it.
    QByteArray (*bajty)(const QStringList& linie);
};

const PisarzStron& PisarzRodzaju(RodzajStron rodzaj);

} // namespace kadrel
