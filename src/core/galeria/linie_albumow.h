// SPDX-License-Identifier: MIT
#pragma once

#include "core/galeria/parametry_przebiegu.h"
#include "core/obrazy/wymiary.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace kadrel {

// What the pages of a gallery of albums say of the albums: the cell of a sub-album on the index
// of the album above it (the line of links to the albums above a page is a block of every page,
// BlokSciezkiAlbumu).

// A sub-album as the index of the album above it shows it.
struct KomorkaAlbumu {
    QString folder;   // its folder in the gallery, inside that of the album above
    QString nazwa;    // the name of its folder in the source tree, as the user gave it
    // The photo whose thumbnail is its cover: its first photo written, or the cover of its first
    // sub-album that has one, as a path below its folder with every part a name in the gallery
    // ("a.jpg", "dzień 1/a.jpg"); empty when no photo is written in it or below it.
    QString okladka;
    Wymiary wymiaryOkladki; // of that thumbnail, which the pages for today's screens give
    int liczbaZdjec = 0;    // in it and in every album below it
    QList<Wymiary> szczebleOkladki{}; // the modern pages' thumbnails of the cover, smallest first
};

// What the pages of an album carry beyond those of a gallery of one folder; nothing for the
// gallery's own index, so its pages stay those of a gallery of one folder.
struct AlbumWStronach {
    QStringList sciezka;            // the albums from the gallery's top down to it, as its path line names them
    QList<KomorkaAlbumu> podalbumy; // the cells its index begins with
    // An album of sub-albums alone has no slideshow for its index to start.
    bool bezZdjec = false;
};

// "1 zdjęcie", "3 zdjęcia", "5 zdjęć", "22 zdjęcia".
QString LiczbaZdjecSlownie(int liczba);

// The cover's thumbnail as a path from the folder of the album above: "tatry/dzień 1/maly_a.jpg";
// dwukrotna: its twin of twice the box.
QString MiniaturaOkladki(const KomorkaAlbumu& album, bool dwukrotna = false);

// The cell's content: the cover linking to the album's index, under it the album's name as a link
// and its number of photos. Album names are escaped and percent-encoded as photo names are.
QString TrescKomorkiAlbumu(const WygladStron& w, const KomorkaAlbumu& album);

} // namespace kadrel
