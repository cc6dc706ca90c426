// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

namespace kadrel {

// Metadata blocks as other programs write them into photos, made with libexif and by hand.
struct WpisExif {
    int ifd;          // 0: IFD0, 1: the Exif IFD, 2: GPS
    int znacznik;
    int format;       // EXIF_FORMAT_*
    QByteArray bajty; // the value as stored, in Intel byte order
};

// A whole EXIF block, "Exif\0\0" first, little-endian.
QByteArray BlokExifZWpisami(const std::vector<WpisExif>& wpisy);
WpisExif WpisTekstu(int ifd, int znacznik, const QByteArray& tekst);
WpisExif WpisUlamka(int ifd, int znacznik, quint32 licznik, quint32 mianownik);
WpisExif WpisKrotki(int ifd, int znacznik, quint16 wartosc);

// An XMP packet with a dc:description alternative per language ("pl", "x-default", ...).
QByteArray PakietXmpZOpisem(const std::vector<std::pair<QString, QString>>& jezykIOpis);
// An IPTC record with the caption 2:120 and, when given, the character set 1:90.
QByteArray RekordIptcZPodpisem(const QByteArray& podpis, const QByteArray& zestawZnakow = {});

// Segments put into a JPEG right after its JFIF header: APP1 EXIF, APP1 XMP, APP13 IPTC, COM.
struct SegmentyTestowe {
    QByteArray exif{};
    QByteArray xmp{};
    QByteArray iptc{};
    QByteArray komentarz{};
};
QByteArray ZSegmentami(const QByteArray& jpeg, const SegmentyTestowe& segmenty);

} // namespace kadrel
