// SPDX-License-Identifier: MIT
#pragma once

#include "core/imaging/obraz_rgb.h"

#include <QByteArray>

// A baseline JFIF file at the given quality; an empty raster gives no bytes at all.
// Throws Blad ("JPEG error #%d") when libjpeg stops.
QByteArray KodujJpeg(const ObrazRgb& obraz, int jakosc = 90);
