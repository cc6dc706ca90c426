// SPDX-License-Identifier: MIT
#pragma once

#include "core/imaging/obraz_rgb.h"

#include <QByteArray>

// A baseline JFIF file at the given quality; an empty raster gives no bytes at all. A colour
// profile given goes into APP2 segments after the JFIF header; without one the file is sRGB.
// Throws Blad ("JPEG error #%d") when libjpeg stops.
QByteArray KodujJpeg(const ObrazRgb& obraz, int jakosc = 90, const QByteArray& profilIcc = {});
