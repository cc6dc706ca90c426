// SPDX-License-Identifier: MIT
#pragma once

#include "core/galeria/dane_strony.h"
#include "core/galeria/linie_albumow.h"
#include "core/galeria/model_indeksu.h"
#include "core/galeria/nowoczesne/barwy.h"
#include "core/galeria/nowoczesne/typy.h"
#include "core/galeria/parametry_przebiegu.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>

namespace kadrel {

// The modern pages (RodzajStron::Nowoczesne) as a renderer of the pages' models: each model mapped
// onto the plain values of kadrel::nowoczesne, each page or piece of the index one text. They name
// no date, so a page is the same whatever day a run writes it.

QStringList PoczatekIndeksuNowoczesnego(const WygladStron& w, const ModelIndeksu& model, const QDate& data);
QStringList KomorkaAlbumuNowoczesna(const WygladStron& w, const ModelIndeksu& model, const KomorkaAlbumu& album,
                                    const KomorkaIndeksu& komorka);
QStringList MiniaturaNowoczesna(const WygladStron& w, const ModelIndeksu& model, const MiniaturaIndeksu& miniatura,
                                const KomorkaIndeksu& komorka);
QStringList KoniecIndeksuNowoczesnego(const WygladStron& w, const ModelIndeksu& model, int komorek);
QStringList StronaZdjeciaNowoczesna(const WygladStron& w, const DaneStrony& d, const QDate& data);
QStringList StronaPokazuNowoczesna(const WygladStron& w, const DaneStrony& d, const QDate& data);

// The pieces as the file holds them: UTF-8, as the pages' heads say.
QByteArray BajtyStronyNowoczesnej(const QStringList& czesci);

// What of the user's look the modern pages keep: the font as the first of their list, and the
// colours of the links and controls, of a control under the pointer, of "N z M" and of the
// descriptions, each made readable on both schemes' grounds.
nowoczesne::Wyglad WygladNowoczesny(const WygladStron& w);

// The pairs of those colours with both schemes' grounds, as the pages of these settings would
// set them before mending them (nowoczesne::ParyBarw), for a window to name the faint ones.
QList<nowoczesne::ParaBarw> ParyBarwStron(const UstawieniaGalerii& ustawienia);

} // namespace kadrel
