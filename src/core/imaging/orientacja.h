#pragma once

#include <QByteArray>

// The EXIF Orientation of a JPEG file's bytes, 1 to 8; 1 (upright) without a tag or with a
// value outside that range.
int OdczytajOrientacje(const QByteArray& jpeg);

// Orientations 5 to 8 swap the picture's width and height.
constexpr bool ZamieniaBoki(int orientacja)
{
    return orientacja >= 5 && orientacja <= 8;
}
