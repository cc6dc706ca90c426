// SPDX-License-Identifier: MIT
#pragma once

#include "core/imaging/skaluj_obraz.h"

#include <QHash>
#include <QString>

// A file as a re-run compares it: its size, its modification time, and the time its inode last
// changed, which no program can set back (touch -r restores only the first two).
struct StanPliku {
    qint64 rozmiar = -1; // -1: no such file
    qint64 czasNs = 0;
    qint64 czasZmianyNs = 0;

    bool operator==(const StanPliku&) const = default;
};
StanPliku OdczytajStan(const QString& sciezka);

// What one photo's images were made from, and how they stood on disk right after.
struct WpisPamieci {
    QString nazwa; // the lower-cased name the gallery uses
    QString zrodlo;
    StanPliku stanZrodla;
    Pudelko maly;
    Pudelko duzy;
    StanPliku stanMalego;
    StanPliku stanDuzego;
    Filtr filtr = Filtr::Najblizszy;

    bool operator==(const WpisPamieci&) const;
};

// The record of a gallery's images kept in the user's cache folder, never in the gallery, so
// that a re-run decodes only the photos whose source, box or images changed since.
class PamiecGalerii {
public:
    // No cache folder: nothing is remembered and everything is made again.
    PamiecGalerii(const QString& katalogPamieci, const QString& katalogGalerii);

    bool Aktualne(const WpisPamieci& biezacy) const;
    void Zapamietaj(const WpisPamieci& wpis);
    // Writes what this run committed; the record of an earlier run is replaced whole.
    void Zapisz() const;

private:
    QString plik_;
    QHash<QString, WpisPamieci> poprzednie_;
    QHash<QString, WpisPamieci> biezace_;
};

// Where the record and the lock of a gallery are kept: one name per gallery folder.
QString PlikGaleriiWPamieci(const QString& katalogPamieci, const QString& katalogGalerii, const QString& rozszerzenie);

// One run at a time per gallery: an exclusive flock on a file in the user's cache folder, held
// until destroyed. Throws Blad when another run holds it. Without a cache folder, or when the
// lock file cannot be made, nothing is locked: the run goes on as before.
class BlokadaGalerii {
public:
    BlokadaGalerii(const QString& katalogPamieci, const QString& katalogGalerii);
    ~BlokadaGalerii();
    BlokadaGalerii(const BlokadaGalerii&) = delete;
    BlokadaGalerii& operator=(const BlokadaGalerii&) = delete;

private:
    int deskryptor_ = -1;
};
