// SPDX-License-Identifier: MIT
#pragma once

#include "core/obrazy/wymiary.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace kadrel {

// A photo's images as its pages offer them.
struct ZestawObrazow {
    QString zdjecie;  // the photo's name in the gallery, which names each of its images
    Wymiary wymiary;  // of its large image
    QString nastepne; // the photo whose large image the page loads ahead for the page after it; empty: none
    // The modern pages' large images of the photo and of the one loaded ahead, every width made,
    // smallest first; empty for the other kinds.
    QList<Wymiary> szczeble{};
    QList<Wymiary> szczebleNastepnego{};
};

// A video as its photo page plays it: the published file, the player's size (that of the large
// image, its still frame) and the video's length.
struct FilmStrony {
    QString plik;      // "film_a.mov.mp4"
    Wymiary wymiary;   // of the player on the page
    double dlugosc = 0; // seconds

    bool operator==(const FilmStrony&) const = default;
};

// The pages the photo page's arrows lead to: nothing wraps round, the first page's previous and
// the last page's next are the page itself.
struct Sasiedzi {
    QString pierwsza;
    QString poprzednia;
    QString nastepna;
    QString ostatnia;
};

// The model of a photo page and of a slideshow page: what either shows of its photo. The linked
// page is the photo's other page: its slideshow page for a photo page, its photo page for a
// slideshow page.
struct DaneStrony {
    QString sciezka;
    QString stronaPowiazana;
    QString tytul;
    QString naglowek;
    QString obraz; // the large image's name ("duzy_a.jpg")
    int N = 0;
    int M = 0;
    QString opis;
    QString daneZdjecia{};       // the photo-data line under the photo page's image; empty: none
    QStringList sciezkaAlbumu{}; // the albums an album's path line names under the heading (LiniaSciezkiAlbumu)
    ZestawObrazow zestaw{};      // what the pages that give the images' sizes and densities show
    std::optional<FilmStrony> film{}; // the photo is a video: its photo page plays it
    // From N and M, by DopasujDaneStrony:
    Sasiedzi sasiedzi{};
    QString kolejnySlajd{}; // the slideshow's next page; after the last, the first
};

// Trims and lower-cases the names the way every writer takes them, fills an empty title and
// heading and the pages that follow from N and M; no page is written when the path or the
// linked page is empty.
std::optional<DaneStrony> DopasujDaneStrony(DaneStrony dane);

} // namespace kadrel
