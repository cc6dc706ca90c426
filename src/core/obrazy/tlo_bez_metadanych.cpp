// SPDX-License-Identifier: MIT
#include "core/obrazy/tlo_bez_metadanych.h"

#include "core/obrazy/profil_icc.h"

#include <libexif/exif-data.h>

#include <memory>

namespace kadrel {

namespace {

// Copies a JPEG segment by segment, keeping what decoding and colour need and dropping the rest,
// without decoding a pixel. UsunMetadaneTla walks the markers from the two-byte start on;
// Potrzebny decides whether a segment is copied, and Sprawdz records in the result's flags what a
// dropped one held. Entropy-coded data has no length field, so KoniecDanych finds its end and it
// travels with its SOS segment.
constexpr unsigned char kApp0 = 0xE0;
constexpr unsigned char kApp2 = 0xE2;
constexpr unsigned char kApp14 = 0xEE;
constexpr unsigned char kKomentarz = 0xFE;
constexpr unsigned char kSos = 0xDA;
constexpr unsigned char kEoi = 0xD9;

// JFIF's header, the ICC profile and Adobe's colour transform say how the pixels are read.
bool Potrzebny(unsigned char znacznik, const QByteArray& dane)
{
    // The explicit length keeps the closing zero byte in the comparison; an APP0 segment with
    // another identifier is dropped.
    if (znacznik == kApp0)
        return dane.startsWith(QByteArray("JFIF\0", 5));
    if (znacznik == kApp2)
        return dane.startsWith(QByteArray(kZnacznikIcc, sizeof kZnacznikIcc));
    if (znacznik == kApp14)
        return dane.startsWith("Adobe");
    return znacznik < kApp0 && znacznik != kKomentarz;
}

struct ZwolnijExif {
    void operator()(ExifData* dane) const { exif_data_unref(dane); }
};

void Sprawdz(const QByteArray& dane, UsunieteDaneTla& usuniete)
{
    usuniete.metadane = true;
    if (dane.startsWith(QByteArray("Exif\0\0", 6))) {
        const std::unique_ptr<ExifData, ZwolnijExif> exif(exif_data_new_from_data(
            reinterpret_cast<const unsigned char*>(dane.constData()), static_cast<unsigned int>(dane.size())));
        if (!exif)
            return;
        usuniete.polozenie = usuniete.polozenie || exif->ifd[EXIF_IFD_GPS]->count > 0;
        for (const auto znacznik : {0xA431, 0xA435}) {
            if (exif_content_get_entry(exif->ifd[EXIF_IFD_EXIF], static_cast<ExifTag>(znacznik)))
                usuniete.numerSeryjny = true;
        }
        return;
    }
    // XMP is text, so a byte search for property names does without a parser. The flags are only
    // ever raised, so a later segment cannot clear what an earlier one set.
    usuniete.polozenie = usuniete.polozenie || dane.contains("GPSLatitude") || dane.contains("GPSLongitude");
    usuniete.numerSeryjny = usuniete.numerSeryjny || dane.contains("SerialNumber");
}

// From just after an SOS segment: the entropy-coded data runs to the next marker that is not a
// stuffed 0xFF or a restart marker.
qsizetype KoniecDanych(const QByteArray& jpeg, qsizetype i)
{
    const auto* b = reinterpret_cast<const unsigned char*>(jpeg.constData());
    for (; i + 1 < jpeg.size(); ++i) {
        // Of a run of 0xFF bytes only the last, next to the marker code, can match.
        if (b[i] == 0xFF && b[i + 1] != 0x00 && b[i + 1] != 0xFF && (b[i + 1] < 0xD0 || b[i + 1] > 0xD7))
            return i;
    }
    return -1;
}

} // namespace

std::optional<TloBezMetadanych> UsunMetadaneTla(const QByteArray& jpeg)
{
    const auto* b = reinterpret_cast<const unsigned char*>(jpeg.constData());
    if (jpeg.size() < 4 || b[0] != 0xFF || b[1] != 0xD8)
        return std::nullopt;
    TloBezMetadanych wynik;
    wynik.jpeg = jpeg.left(2);
    qsizetype i = 2;
    for (;;) {
        while (i + 1 < jpeg.size() && b[i] == 0xFF && b[i + 1] == 0xFF)
            wynik.jpeg.append(jpeg[i++]);
        if (i + 1 >= jpeg.size() || b[i] != 0xFF)
            return std::nullopt;
        const unsigned char znacznik = b[i + 1];
        if (znacznik == kEoi) {
            // Copying ends here, so bytes after the end marker never reach the result.
            wynik.jpeg.append(jpeg.mid(i, 2));
            return wynik;
        }
        if (i + 4 > jpeg.size())
            return std::nullopt;
        // The stored length counts its own two bytes but not the marker's: a field of 2 gives 4,
        // an empty payload, and anything less is malformed.
        const qsizetype dlugosc = 2 + ((qsizetype{b[i + 2]} << 8) | b[i + 3]);
        if (dlugosc < 4 || i + dlugosc > jpeg.size())
            return std::nullopt;
        const QByteArray dane = jpeg.mid(i + 4, dlugosc - 4);
        qsizetype koniec = i + dlugosc;
        if (znacznik == kSos) {
            // The next marker, perhaps another scan's tables or SOS, goes through the loop like
            // any segment.
            koniec = KoniecDanych(jpeg, koniec);
            if (koniec < 0)
                return std::nullopt;
        }
        if (Potrzebny(znacznik, dane))
            wynik.jpeg.append(jpeg.mid(i, koniec - i));
        else
            Sprawdz(dane, wynik.usuniete);
        i = koniec;
    }
}

} // namespace kadrel
