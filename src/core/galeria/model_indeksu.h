// SPDX-License-Identifier: MIT
#pragma once

#include "core/obrazy/wymiary.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace kadrel {

// The model of "index.html": the head of the page, then a table of cells, those of the
// sub-albums first, then a photo's thumbnail each.
struct ModelIndeksu {
    QString tytul{};             // the gallery's name
    QStringList sciezkaAlbumu{}; // the albums its path line names under the heading; empty: none
    int kolumny = 4;             // cells in a row of the table
    bool pokaz = true;           // a slideshow to start: the album holds photos
    bool podalbumy = false;      // the table begins with sub-albums' cells
    bool filmy = false;          // some cells are videos' and carry their mark
};

// Where a cell stands in the table.
struct KomorkaIndeksu {
    int numer = 0;      // among all cells of the table, from 1
    bool dalej = false; // more cells follow it
};

// A photo's cell: its thumbnail, linked to its photo page.
struct MiniaturaIndeksu {
    int n = 0;
    QString nazwa; // the photo's gallery name
    QString opis{};
    Wymiary wymiary{}; // of the thumbnail
    QList<Wymiary> szczeble{}; // the modern pages' thumbnails, every width made, smallest first
    std::optional<double> dlugoscFilmu{}; // a video's length in seconds, marked on its thumbnail; none for a photo
};

} // namespace kadrel
