// SPDX-License-Identifier: MIT
#pragma once

#include "core/gallery/ustawienia_galerii.h"
#include "core/imaging/probkowanie.h"
#include "core/platform/katalog.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

// The side of a square thumbnail cell: the larger side of the thumbnail box plus 15.
int RozmiarKomorki(const UstawieniaGalerii& u);

QStringList LinieNaglowkaIndeksu(const UstawieniaGalerii& u, int iloscKolumn, const QDate& data);

// One photo's cell; komorekWWierszu is the index page's count of cells in the current row.
QStringList LinieMiniatury(const UstawieniaGalerii& u, int n, const QString& nazwa, int m, int iloscKolumn,
                           int& komorekWWierszu);

QStringList LinieZakonczeniaIndeksu(const UstawieniaGalerii& u, int m, int iloscKolumn);

// "index.html", written in three pieces as a run reaches them, the file open meanwhile. It is
// put in place once its head is written, so a run that stops half-way leaves what it reached.
// responsywna: the page for today's screens, whose cells also give each thumbnail's description
// and size.
class StronaIndeksu {
public:
    StronaIndeksu(const UstawieniaGalerii& ustawienia, const Katalog& galeria, int iloscKolumn,
                  bool responsywna = false);

    void ZapiszNaglowekIndeksu(const QDate& data);
    void DodajMiniature(int n, const QString& nazwa, int m, const QString& opis = {}, const Wymiary& wymiary = {});
    void ZakonczIndeks(int m);

private:
    const UstawieniaGalerii& ustawienia_;
    const Katalog& galeria_;
    std::optional<NowyPlik> plik_;
    int iloscKolumn_;
    bool responsywna_;
    int komorekWWierszu_ = 0;
};
