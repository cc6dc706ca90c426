// SPDX-License-Identifier: MIT
#pragma once

#include "core/galeria/nowoczesne/typy.h"

#include <QList>
#include <QString>

namespace kadrel::nowoczesne {

enum class RodzajStrony { Indeks, Zdjecie, Pokaz };

// The measures the style sheet lays the pages out by; the images' sizes attributes are made from
// the same numbers, so a browser fetches the width it will show.
inline constexpr int kWysokoscPaska = 52;       // the photo page's bar of controls
inline constexpr int kWysokoscLiniiPodpisu = 22; // one line of a photo's caption
inline constexpr int kOdstepPodpisu = 12;        // the caption's padding, above and below together
inline constexpr int kNiskiEkran = 520;          // at most this high the caption is left below the photo
inline constexpr int kWaskiEkran = 599;          // at most this wide the path goes under the photo

// The height of the index's rows of thumbnails from a width of the window on (the first from 0);
// a row grows by up to about a quarter to fill the width.
struct WierszSiatki {
    int odSzerokosci;
    int wysokosc;
};
const QList<WierszSiatki>& WierszeSiatki();

// What a photo page keeps under its photo for a caption of so many lines.
int WysokoscPodpisu(int linie);

// The font list: the user's family, then the system's sans-serif faces; a family name is a CSS
// string, so no name can end it or the style sheet.
QString ListaCzcionek(const QString& czcionka);

// The style sheet of one kind of page, the user's colours mended for each scheme.
QString Styl(const Wyglad& wyglad, RodzajStrony rodzaj);

} // namespace kadrel::nowoczesne
