// SPDX-License-Identifier: MIT
#pragma once

#include "core/imaging/probkowanie.h"
#include "core/imaging/skaluj_obraz.h"

#include <QHash>
#include <QString>

#include <optional>
#include <sys/stat.h>

// A file as a re-run compares it: its size, its modification time, and the time its inode last
// changed, which no program can set back (touch -r restores only the first two).
struct StanPliku {
    qint64 rozmiar = -1; // -1: no such file
    qint64 czasNs = 0;
    qint64 czasZmianyNs = 0;

    bool operator==(const StanPliku&) const = default;
};
StanPliku OdczytajStan(const QString& sciezka);
// The same of an entry already looked at; no entry, or one that is not a regular file, is none.
StanPliku StanPlikuZ(const std::optional<struct stat>& info);

// The pixel sizes of a photo's thumbnail and large image, which the pages give them.
struct WymiaryObrazow {
    Wymiary maly;
    Wymiary duzy;
};

// How the images of twice the box stood on disk right after they were written.
struct StanDwukrotnych {
    StanPliku maly;
    StanPliku duzy;

    bool operator==(const StanDwukrotnych&) const = default;
};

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
    // Only for a run that also makes the images of twice the box.
    std::optional<StanDwukrotnych> dwukrotne;
    // Follows from the rest, so two entries compare without it; kept with dwukrotne.
    WymiaryObrazow wymiary;

    bool operator==(const WpisPamieci&) const;
};

// The record of a gallery's images kept in the user's cache folder, never in the gallery, so
// that a re-run decodes only the photos whose source, box or images changed since.
class PamiecGalerii {
public:
    // katalogGalerii is the gallery folder as the system resolves it, so every path that names
    // the folder finds one record. No cache folder: nothing is remembered, everything is made again.
    PamiecGalerii(const QString& katalogPamieci, const QString& katalogGalerii);

    // The entry of an earlier run that still holds for these inputs and these images on disk.
    const WpisPamieci* Aktualny(const WpisPamieci& biezacy) const;
    void Zapamietaj(const WpisPamieci& wpis);
    // Writes what this run committed; the record of an earlier run is replaced whole.
    void Zapisz() const;

private:
    QString plik_;
    QHash<QString, WpisPamieci> poprzednie_;
    QHash<QString, WpisPamieci> biezace_;
};

// Where the record of a gallery is kept: one name per gallery folder.
QString PlikGaleriiWPamieci(const QString& katalogPamieci, const QString& katalogGalerii);
