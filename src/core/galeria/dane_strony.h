// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace kadrel {

// What a photo page or a slideshow page is made of. The linked page is the photo's other page:
// its slideshow page for a photo page, its photo page for a slideshow page.
struct DaneStrony {
    QString sciezka;
    QString stronaPowiazana;
    QString tytul;
    QString naglowek;
    QString obraz;
    int N = 0;
    int M = 0;
    QString opis;
    QString daneZdjecia{}; // the photo-data line under the photo page's image; empty: none
    QStringList sciezkaAlbumu{}; // the albums an album's path line names under the heading (LiniaSciezkiAlbumu)
};

// A page ready to be written: its file and its bytes.
struct GotowaStrona {
    QString sciezka;
    QByteArray bajty;
};

// Trims and lower-cases the names the way both writers do and fills an empty title and heading;
// no page is written when the path or the linked page is empty.
std::optional<DaneStrony> DopasujDaneStrony(DaneStrony dane);

} // namespace kadrel
