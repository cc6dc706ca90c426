// SPDX-License-Identifier: MIT
#pragma once

#include "core/gallery/ustawienia_galerii.h"

#include <QList>
#include <QString>
#include <QStringList>

// What the pages of a gallery of albums say of the albums: the cell of a sub-album on the index
// of the album above it, and the line of links to the albums above a page.

// A sub-album as the index of the album above it shows it.
struct KomorkaAlbumu {
    QString folder;   // its folder in the gallery, inside that of the album above
    QString nazwa;    // the name of its folder in the source tree, as the user gave it
    // Its cover thumbnail, a path below its folder with every part a name in the gallery
    // ("maly_a.jpg", "dzien 1/maly_a.jpg"); empty when the album has no photo written.
    QString okladka;
    int liczbaZdjec = 0; // in it and in every album below it

    bool operator==(const KomorkaAlbumu&) const = default;
};

// What the pages of an album carry beyond those of a gallery of one folder; nothing for the
// gallery's own index, so its pages stay those of a gallery of one folder.
struct AlbumWStronach {
    QString sciezka;                // the path line (LiniaSciezkiAlbumu)
    QList<KomorkaAlbumu> podalbumy; // the cells its index begins with
    // An album of sub-albums alone has no slideshow for its index to start.
    bool bezZdjec = false;
};

// "1 zdjęcie", "3 zdjęcia", "5 zdjęć", "22 zdjęcia".
QString LiczbaZdjecSlownie(int liczba);

// A gallery file's address from an album's folder: every part of the path percent-encoded and
// escaped as a photo's name is, joined by "/".
QString AdresWAlbumach(const QStringList& czesci);

// The cell's content: the cover linking to the album's index, under it the album's name as a link
// and its number of photos. Album names are escaped and percent-encoded as photo names are.
QString TrescKomorkiAlbumu(const UstawieniaGalerii& u, const KomorkaAlbumu& album);

// The line of links that leads from an album's pages up to the gallery's index: the gallery's
// name, then every album above, each a link to its index, then the album itself as text, joined
// by " › ". nazwy holds the albums' names from the gallery's top down to the album itself; the
// gallery's own index has no such line, so an empty list gives an empty text.
QString LiniaSciezkiAlbumu(const UstawieniaGalerii& u, const QStringList& nazwy);

// The path line as a page holds it, under the heading: a comment, the line and an empty line;
// nothing for an empty line.
QStringList BlokSciezkiAlbumu(const QString& linia, int wciecie);
