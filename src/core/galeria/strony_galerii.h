// SPDX-License-Identifier: MIT
#pragma once

#include "core/galeria/dane_strony.h"
#include "core/galeria/galeria_na_dysku.h"
#include "core/galeria/linie_albumow.h"
#include "core/galeria/parametry_przebiegu.h"
#include "core/galeria/plik_indeksu.h"
#include "core/galeria/potok_zdjec.h"
#include "core/galeria/rodzaje_stron.h"

#include <QDate>
#include <QList>
#include <QSet>
#include <QString>

#include <functional>
#include <optional>

namespace kadrel {

// The pages of a run, numbered and written in this one place: "index.html", and each photo's
// photo page and slideshow page, each page's model built here from the record and what the run
// made, and written by the renderer of the record's kind of pages. While the number of photos M
// is known from the start, a photo's pages and its cell are written as soon as its images are, so
// a run that stops leaves what a one-photo-at-a-time run would; the modern pages, which load the
// next photo at the widths it was made in, wait for the next photo's images. When photos may still
// be left out, they wait for the last one.
class StronyGalerii {
public:
    // liczbaZdjec: M, or nothing when only the end of the run knows it. zdjecia: the photos the
    // run means to write, in list order. album: what the pages of an album say beyond a gallery's
    // own; pamiec: the re-run record, which keeps the pages written and spares writing those that
    // stand as they were.
    StronyGalerii(const ParametryPrzebiegu& parametry, const GaleriaNaDysku& galeria, const QDate& dzien,
                  std::optional<int> liczbaZdjec, const QList<ZadanieZdjecia>& zdjecia, AlbumWStronach album = {},
                  PamiecGalerii* pamiec = nullptr);

    // Writes the head of "index.html" and, once M is known, the cells of the sub-albums.
    void Rozpocznij();
    // A photo whose images are in the gallery, of these sizes; for a video, with its length (its
    // published file in the gallery too).
    void Dodaj(const ZadanieZdjecia& zadanie, const WymiaryObrazow& wymiary, std::optional<double> dlugoscFilmu = {});
    // Writes the pages that waited, numbered over the photos added, and the end of the index;
    // czekanie runs now and then meanwhile.
    void Zakoncz(const std::function<void()>& czekanie);
    // After a stop: the pages of a photo added that still wait for the next one's images.
    void ZapiszWstrzymane();
    // After a failure: the pages again, counting only the photos added, and the index whole, so
    // what was written is a whole gallery, its last photo the last of the pages. Throws Blad when
    // a page cannot be written.
    void ZakonczNaDodanych(const std::function<void()>& czekanie);

    // The names of the pages written, for tidying.
    const QSet<QString>& Zapisane() const { return zapisane_; }

private:
    struct Zdjecie {
        ZadanieZdjecia zadanie;
        WymiaryObrazow wymiary;
        std::optional<double> dlugoscFilmu{};
    };
    // nastepne and pierwsze: the photo after this one and the first, whose large images the
    // pages load ahead; none when there is none.
    void Zapisz(const Zdjecie& zdjecie, int n, int m, const Zdjecie* nastepne, const Zdjecie* pierwsze);
    // The pages of dodane_[od…] numbered over all of them, with the index's cells.
    void ZapiszDodane(int od, const std::function<void()>& czekanie);
    void ZapiszPodalbumy(int m);
    void OtworzIndeks(const AlbumWStronach& album);
    using Renderer = QStringList (*)(const WygladStron&, const DaneStrony&, const QDate&);
    void ZapiszStrone(const QString& rodzaj, const DaneStrony& dane, Renderer renderer);

    const ParametryPrzebiegu& parametry_;
    const WygladStron& wyglad_;
    const PisarzStron& pisarz_;
    const GaleriaNaDysku& galeria_;
    const QDate dzien_;
    const std::optional<int> liczbaZdjec_;
    const QList<ZadanieZdjecia>& zdjecia_;
    const AlbumWStronach album_;
    PamiecGalerii* const pamiec_;
    std::optional<PlikIndeksu> indeks_;
    QList<Zdjecie> dodane_; // in the order added; those from zapisanych_ on wait for the end
    int zapisanych_ = 0;
    QSet<QString> zapisane_;
};

} // namespace kadrel
