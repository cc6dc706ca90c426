// SPDX-License-Identifier: MIT
#pragma once

#include "core/obrazy/probkowanie.h"

#include <QList>
#include <QString>
#include <QtGlobal>

#include <variant>

// What the modern pages are made of: plain values, every text as the visitor reads it (no markup
// in it, escaped by the pages), every address a relative path from the page as the file system
// spells it (the pages percent-encode it).
namespace kadrel::nowoczesne {

using Barwa = quint32; // 0xRRGGBB

// What of the user's look these pages keep. Each colour keeps its hue; the pages darken it for
// the light scheme and lighten it for the dark one until its text contrast reaches 4.5:1.
struct Wyglad {
    QString czcionka{};                  // the first family of the font list, before the system's
    Barwa przyciski = 0xFF0000;        // links and controls, the focus ring
    Barwa przyciskiAktywne = 0xFFFF00; // a link or control under the pointer
    Barwa numeracja = 0x008000;        // "N z M"
    Barwa opis = 0x800000;             // a photo's description
};

// One JPEG file of a photo at one size.
struct Plik {
    QString adres{};
    Wymiary wymiary{};
};

// One photo's files at every size made of it, smallest first; the last is its largest.
using ZestawObrazow = QList<Plik>;

struct Odnosnik {
    QString adres{};
    QString tekst{};
};

// The albums above a page, the gallery's index first; empty on the gallery's own index.
using Sciezka = QList<Odnosnik>;

struct KomorkaZdjecia {
    QString strona{};          // its photo page
    ZestawObrazow miniatury{}; // the thumbnail at its widths
    QString alt{};             // its description when it has one, else its name
    QString dlugoscFilmu{};    // a video's length as players show it ("1:23"), marked on it; empty: a photo
};

struct KomorkaAlbumu {
    QString indeks{};          // its index page
    QString nazwa{};
    QString liczbaZdjec{};     // in it and below it, in words: "5 zdjęć"
    ZestawObrazow okladka{};   // its cover's thumbnail; empty: none
};

using Komorka = std::variant<KomorkaAlbumu, KomorkaZdjecia>;

struct DaneIndeksu {
    QString tytul{};
    QString naglowek{};   // the album's own name; on the gallery's index the gallery's
    QString podtytul{};   // empty: none
    Sciezka sciezka{};
    QString pokaz{};      // the first slideshow page; empty when the album holds no photo itself
    QString tekstPokazu{};
    QList<Komorka> komorki{}; // albums first, then photos
    bool filmy = false;       // some photos are videos, whose thumbnails carry a mark
};

// The pages the arrows lead to; an empty address where there is none (before the first photo,
// after the last).
struct Sasiedzi {
    QString pierwsza{};
    QString poprzednia{};
    QString indeks{};
    QString nastepna{};
    QString ostatnia{};
};

// The video a photo page plays instead of showing the photo, its still frame: the published file
// and its length as players show it ("1:23").
struct Film {
    QString adres{};
    QString dlugosc{};
};

struct DaneZdjecia {
    QString tytul{};
    Sciezka sciezka{};       // the albums above, the photo's own album last
    int n = 0;
    int m = 0;
    bool pokazNumer = true;
    Sasiedzi sasiedzi{};
    QString pokaz{};         // this photo's slideshow page
    QString tekstPokazu{};
    ZestawObrazow obraz{};
    QString alt{};
    QString opis{};          // empty: none shown
    QString daneZdjecia{};   // the photo-data line; empty: none
    ZestawObrazow nastepny{}; // loaded once this photo has loaded; empty: none
    Film film{};              // an empty address: a photo
};

struct DanePokazu {
    QString tytul{};
    int n = 0;
    int m = 0;
    bool pokazNumer = true;
    QString poprzednia{};    // slideshow pages; the show goes round
    QString nastepna{};
    QString strona{};        // this photo's photo page, where the show stops
    QString indeks{};
    QString tekstGalerii{};
    QString tekstPrzegladania{};
    int czasPrzejscia = 3; // seconds
    ZestawObrazow obraz{};
    QString alt{};
    QString opis{};          // empty: none shown
    ZestawObrazow nastepny{};
};

} // namespace kadrel::nowoczesne
