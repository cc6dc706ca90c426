// SPDX-License-Identifier: MIT
#pragma once

#include "core/galeria/ustawienia_galerii.h"

#include <QString>

namespace kadrel {

// The numbers and names the pages and the run take from the gallery's settings.

// The sides of a size text "width" + "x" + "height", split at the first lower-case "x"; 0 for
// a side that is no number.
int SzerokoscWymiaru(const QString& wymiar);
int WysokoscWymiaru(const QString& wymiar);

QString NazwaTla(const UstawieniaGalerii& u); // the file-name part of TloStrony
QString RozmiarPodtytulu(const UstawieniaGalerii& u);
int IloscKolumnLiczba(const UstawieniaGalerii& u);
int CzasPrzejsciaLiczba(const UstawieniaGalerii& u);
// The side of a square thumbnail cell: the larger side of the thumbnail box plus 15.
int RozmiarKomorki(const UstawieniaGalerii& u);

} // namespace kadrel
