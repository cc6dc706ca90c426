// SPDX-License-Identifier: MIT
#pragma once

#include "core/obrazy/jpeg_dekoder.h"
#include "core/obrazy/zrodlo_wierszy.h"

#include <QByteArray>
#include <QString>

#include <memory>

namespace kadrel {

// What a photo's file says of it besides its pixels, in the forms both formats share.
struct MetadaneZdjecia {
    QByteArray exif; // from "Exif\0\0" on
    QByteArray xmp;  // the XMP packet
    QByteArray iptc; // the IPTC-NAA record (JPEG only)
};

// A photo opened for decoding: its header read, the pixel limit checked.
struct OtwarteZdjecie {
    std::unique_ptr<ZrodloWierszy> dekoder;
    int orientacja = 1; // the EXIF turning the rows still need
};

// A JPEG, or with zHeif a HEIC or HEIF file too, told apart by their first bytes (not by the
// name, which a program that exported the photo may have got wrong); a file named as HEIC or
// HEIF that is neither is refused as a HEIF file. Throws Blad as the decoders do.
OtwarteZdjecie OtworzZdjecie(const QString& sciezka, const LimityDekodowania& limity, bool zHeif);

// The metadata blocks alone, read from the first bytes of a JPEG or the boxes of a HEIF file,
// without decoding anything; empty blocks for a file that cannot be read.
MetadaneZdjecia CzytajMetadane(const QString& sciezka, bool zHeif);

} // namespace kadrel
