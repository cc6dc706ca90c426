// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>

namespace kadrel {

// Reads up to dlugosc bytes of the file from its byte przesuniecie; fewer at its end.
using CzytajFragment = std::function<QByteArray(qint64 przesuniecie, qint64 dlugosc)>;

// How much the decode of a HEIF file's primary image will decode in all, read from the file's
// own boxes before libheif decodes anything: libheif trusts sizes that a hostile file can make
// far larger than the image it declares (a grid tile that is itself an overlay of a huge canvas,
// a tile whose HEVC stream is many times its declared size). Only the structures of photos are
// accepted: one coded image (HEVC or AV1), a grid of coded tiles, or either behind an identity
// transform. The reason, in Polish, when a file is refused.
struct PracaHeif {
    std::int64_t piksele = 0; // every tile or image decoded, at the size its stream codes
    QString odmowa;           // empty when the structure is one of those
};
PracaHeif PracaDekodowaniaHeif(const CzytajFragment& czytaj, qint64 rozmiarPliku);

// Where the data of the file's items end, by the file's own item locations: past the file's end
// the file was cut short. 0 when the structure cannot be read.
qint64 KoniecDanychHeif(const CzytajFragment& czytaj, qint64 rozmiarPliku);

// The Exif block (from "Exif\0\0" on, as in a JPEG's APP1 segment) and the XMP packet of a HEIF
// file, read from its own boxes without libheif, which reads a whole file to open it: a list of
// thousands of photos reads only their structures. Each block at most 4 MiB; empty when absent.
struct MetadaneHeif {
    QByteArray exif;
    QByteArray xmp;
};
MetadaneHeif CzytajMetadaneHeif(const CzytajFragment& czytaj, qint64 rozmiarPliku);

} // namespace kadrel
