// SPDX-License-Identifier: MIT
#pragma once

#include "core/galeria/nowoczesne/typy.h"

#include <QList>
#include <QString>

namespace kadrel::nowoczesne {

// The grounds text stands on in the two schemes.
inline constexpr Barwa kTloJasne = 0xF6F6F4;
inline constexpr Barwa kTloCiemne = 0x131315;
inline constexpr double kProgKontrastu = 4.5;

// The contrast ratio of two colours as WCAG 2 defines it, from 1 to 21.
double Kontrast(Barwa a, Barwa b);

// The colour mixed with black (on a light ground) or with white (on a dark one) in the least
// step that gives it a contrast of at least prog with the ground: a colour that has it stays.
Barwa BarwaOKontrascie(Barwa kolor, Barwa tlo, double prog = kProgKontrastu);

// "#RRGGBB" in lower case, as the style sheet writes it.
QString BarwaCss(Barwa kolor);

// A user's colour set against one scheme's ground, as it would stand before the pages mend it.
struct ParaBarw {
    QString nazwa; // the setting: "KolorPrzyciskow", …
    bool ciemny;   // the dark scheme's ground
    Barwa kolor;
    Barwa tlo;
    double kontrast;
};

// Every pair of the user's colours with the grounds, for a window to name those below the
// threshold (the pages show them mended).
QList<ParaBarw> ParyBarw(const Wyglad& wyglad);

} // namespace kadrel::nowoczesne
