// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

namespace kadrel {

// The marker segments of a JPEG file before its first scan, as its bytes hold them: a walk
// that never reads past the bytes given, so the first bytes of a file are enough.
struct SegmentJpeg {
    unsigned char znacznik = 0; // 0xE1 for APP1, 0xFE for COM, ...
    qsizetype poczatek = 0;     // of the marker's 0xFF
    qsizetype dlugosc = 0;      // of the whole segment, marker included
    QByteArray Dane(const QByteArray& jpeg) const { return jpeg.mid(poczatek + 4, dlugosc - 4); }
};

// The segments from the one after SOI up to the first SOS or the end of the bytes; empty when
// the bytes do not begin as a JPEG. A segment cut off by the end of the bytes is left out.
std::vector<SegmentJpeg> SegmentyJpeg(const QByteArray& jpeg);

// Whether the bytes hold every segment before the first scan: the walk met SOS or EOI, or
// something that is no marker, rather than the end of the bytes.
bool NaglowkiKompletne(const QByteArray& jpeg);

// The payloads the program reads, each without its signature: EXIF's with "Exif\0\0" kept (as
// libexif wants it), XMP's packet, the IPTC record of Photoshop's APP13 (resource 0x0404).
QByteArray SegmentExif(const QByteArray& jpeg);
QByteArray PakietXmp(const QByteArray& jpeg);
QByteArray RekordIptc(const QByteArray& jpeg);

// The first bytes of a file, enough to hold a JPEG's segments before the image data, 256 KiB at
// most, and no more once those are whole: a long list reads a few kilobytes of each photo.
// "Nie można otworzyć pliku …" when it cannot be opened.
QByteArray CzytajPoczatekPliku(const QString& sciezka);

} // namespace kadrel
