// SPDX-License-Identifier: MIT
#pragma once

#include "core/galeria/linie_albumow.h"
#include "core/galeria/parametry_przebiegu.h"
#include "core/obrazy/wymiary.h"
#include "core/platforma/katalog.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

namespace kadrel {

// album: an album's path line under the heading; no link that starts the slideshow on the index
// of an album of sub-albums alone.
QStringList LinieNaglowkaIndeksu(const WygladStron& w, int iloscKolumn, const QDate& data,
                                 const AlbumWStronach& album = {});

// One photo's cell; komorekWWierszu is the index page's count of cells in the current row.
QStringList LinieMiniatury(const WygladStron& w, int n, const QString& nazwa, int m, int iloscKolumn,
                           int& komorekWWierszu);

// A sub-album's cell, before the photos' cells; dalej: more cells follow it.
QStringList LinieKomorkiAlbumu(const WygladStron& w, const KomorkaAlbumu& album, bool dalej, int iloscKolumn,
                               int& komorekWWierszu);

// komorek: every cell of the table, the sub-albums' and the photos'.
QStringList LinieZakonczeniaIndeksu(const WygladStron& w, int komorek, int iloscKolumn);

// "index.html", written in three pieces as a run reaches them, the file open meanwhile. It is
// put in place once its head is written, so a run that stops half-way leaves what it reached.
// The page for phones (WygladStron::rodzaj) gives also each thumbnail's description and size.
// album: what the index of an album says beyond a gallery's own.
class StronaIndeksu {
public:
    StronaIndeksu(const WygladStron& wyglad, const Katalog& galeria, int iloscKolumn, AlbumWStronach album = {});

    void ZapiszNaglowekIndeksu(const QDate& data);
    void DodajAlbum(const KomorkaAlbumu& album, bool dalej);
    void DodajMiniature(int n, const QString& nazwa, int m, const QString& opis = {}, const Wymiary& wymiary = {});
    void ZakonczIndeks(int m);

private:
    const WygladStron& wyglad_;
    const Katalog& galeria_;
    std::optional<NowyPlik> plik_;
    int iloscKolumn_;
    const AlbumWStronach album_;
    int komorekWWierszu_ = 0;
    int albumow_ = 0;
};

} // namespace kadrel
