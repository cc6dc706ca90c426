// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>

// The EXIF Orientation of a JPEG file's bytes, 1 to 8; 1 (upright) without a tag or with a
// value outside that range.
int OdczytajOrientacje(const QByteArray& jpeg);
// The same of an EXIF block that begins "Exif\0\0".
int OrientacjaZExif(const QByteArray& segment);

// Orientations 5 to 8 swap the picture's width and height.
constexpr bool ZamieniaBoki(int orientacja)
{
    return orientacja >= 5 && orientacja <= 8;
}

// Whether source columns (x) and source rows (y) run backwards against the upright picture.
struct Odbicia {
    bool x = false;
    bool y = false;
};
Odbicia OdbiciaOrientacji(int orientacja);
