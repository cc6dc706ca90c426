// SPDX-License-Identifier: MIT
#pragma once

#include "core/obrazy/obraz_rgb.h"

#include <QByteArray>

namespace kadrel {

// How the two colour components are stored against the brightness: at half the resolution in
// both directions (libjpeg's default), or at full resolution, which keeps fine colour detail.
enum class Chrominancja { Polowa420, Pelna444 };

// A baseline JFIF file at the given quality; an empty raster gives no bytes at all. A colour
// profile given goes into APP2 segments after the JFIF header; without one the file is sRGB.
// Throws Blad ("JPEG error #%d" and its reason) when libjpeg stops.
QByteArray KodujJpeg(const ObrazRgb& obraz, int jakosc = 90, Chrominancja chrominancja = Chrominancja::Polowa420,
                     const QByteArray& profilIcc = {});

} // namespace kadrel
