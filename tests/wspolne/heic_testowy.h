// SPDX-License-Identifier: MIT
#pragma once

#include "core/obrazy/obraz_rgb.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

namespace kadrel {

// Test HEIC files made with libheif's encoder (x265), as a phone stores them: the picture, its
// rotation and mirroring as transform boxes, a colour description and metadata blocks.
struct OpcjeHeic {
    bool bezstratny = true; // RGB 4:4:4 lossless: decoded pixels within one of the picture's
    int jakosc = 90;        // when lossy
    int orientacja = 1;     // 1 to 8, as EXIF numbers them; written as irot/imir boxes
    int barwyPodstawowe = 0; // with przejscie: an nclx colour description; 0: none
    int przejscie = 0;
    QByteArray profilIcc;   // a colour profile of its own
    QByteArray exif;        // a TIFF block (from "II*\0" or "MM\0*" on)
    QByteArray xmp;
    std::vector<std::uint8_t> alfa; // one value a pixel, row by row: the picture is transparent; empty: opaque
};

// The file's bytes; throws std::runtime_error when libheif cannot make it.
QByteArray KodujHeic(const ObrazRgb& obraz, const OpcjeHeic& opcje = {});
void ZapiszHeic(const QString& sciezka, const ObrazRgb& obraz, const OpcjeHeic& opcje = {});

} // namespace kadrel
