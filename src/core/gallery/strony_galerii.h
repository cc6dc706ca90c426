// SPDX-License-Identifier: MIT
#pragma once

#include "core/gallery/galeria_na_dysku.h"
#include "core/gallery/potok_zdjec.h"
#include "core/gallery/strona_indeksu.h"
#include "core/gallery/ustawienia_galerii.h"

#include <QDate>
#include <QList>
#include <QSet>
#include <QString>

#include <functional>
#include <optional>

// The pages of a run, numbered and written in this one place: "index.html", and each photo's
// photo page and slideshow page. While the number of photos M is known from the start, a photo's
// pages and its cell are written as soon as its images are, so a run that stops leaves what a
// one-photo-at-a-time run would; when photos may still be left out, they wait for the last one.
class StronyGalerii {
public:
    // liczbaZdjec: M, or nothing when only the end of the run knows it.
    StronyGalerii(const UstawieniaGalerii& ustawienia, const GaleriaNaDysku& galeria, const QDate& dzien,
                  std::optional<int> liczbaZdjec);

    // Writes the head of "index.html".
    void Rozpocznij();
    // A photo whose images are in the gallery.
    void Dodaj(const ZadanieZdjecia& zadanie);
    // Writes the pages that waited, numbered over the photos added, and the end of the index;
    // czekanie runs now and then meanwhile.
    void Zakoncz(const std::function<void()>& czekanie);

    // The names of the pages written, for tidying.
    const QSet<QString>& Zapisane() const { return zapisane_; }

private:
    void Zapisz(const ZadanieZdjecia& zadanie, int n, int m);

    const UstawieniaGalerii& ustawienia_;
    const GaleriaNaDysku& galeria_;
    const QDate dzien_;
    const std::optional<int> liczbaZdjec_;
    StronaIndeksu indeks_;
    QList<ZadanieZdjecia> czekajace_;
    int dodane_ = 0;
    QSet<QString> zapisane_;
};
