// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>

namespace kadrel {

// The EXIF Orientation of a JPEG file's bytes, 1 to 8; 1 (upright) without a tag or with a
// value outside that range. The EXIF segment is looked for among all segments before the first
// scan, fill bytes before a marker allowed, within bounds no real photo reaches.
int OdczytajOrientacje(const QByteArray& jpeg);
// The same from a file, of which only the segments' headers and the EXIF segment are read;
// "Nie można otworzyć pliku …" when it cannot be opened.
int OdczytajOrientacjePliku(const QString& sciezka);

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

} // namespace kadrel
