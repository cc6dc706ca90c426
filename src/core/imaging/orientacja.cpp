// SPDX-License-Identifier: MIT
#include "core/imaging/orientacja.h"

#include <libexif/exif-data.h>

#include <memory>

namespace {

struct ZwolnijExif {
    void operator()(ExifData* dane) const { exif_data_unref(dane); }
};

// libexif parses the APP1 segment when given the markers that lead to it.
QByteArray SegmentExif(const QByteArray& jpeg)
{
    const auto* bajty = reinterpret_cast<const unsigned char*>(jpeg.constData());
    const qsizetype rozmiar = jpeg.size();
    if (rozmiar < 4 || bajty[0] != 0xFF || bajty[1] != 0xD8)
        return {};
    qsizetype pozycja = 2;
    while (pozycja + 4 <= rozmiar && bajty[pozycja] == 0xFF) {
        const unsigned char znacznik = bajty[pozycja + 1];
        const qsizetype dlugosc = (qsizetype{bajty[pozycja + 2]} << 8) | bajty[pozycja + 3];
        if (znacznik == 0xDA || dlugosc < 2 || pozycja + 2 + dlugosc > rozmiar)
            return {};
        if (znacznik == 0xE1 && dlugosc >= 8 && jpeg.mid(pozycja + 4, 6) == QByteArray("Exif\0\0", 6))
            return jpeg.mid(pozycja + 4, dlugosc - 2);
        pozycja += 2 + dlugosc;
    }
    return {};
}

} // namespace

int OdczytajOrientacje(const QByteArray& jpeg)
{
    const QByteArray segment = SegmentExif(jpeg);
    if (segment.isEmpty())
        return 1;
    std::unique_ptr<ExifData, ZwolnijExif> dane(
        exif_data_new_from_data(reinterpret_cast<const unsigned char*>(segment.constData()),
                                static_cast<unsigned int>(segment.size())));
    if (!dane)
        return 1;
    ExifEntry* wpis = exif_content_get_entry(dane->ifd[EXIF_IFD_0], EXIF_TAG_ORIENTATION);
    if (!wpis || wpis->format != EXIF_FORMAT_SHORT || wpis->components < 1 || wpis->size < 2 || !wpis->data)
        return 1;
    const int wartosc = exif_get_short(wpis->data, exif_data_get_byte_order(dane.get()));
    return wartosc >= 1 && wartosc <= 8 ? wartosc : 1;
}

Odbicia OdbiciaOrientacji(int orientacja)
{
    switch (orientacja) {
    case 2: return {true, false};
    case 3: return {true, true};
    case 4: return {false, true};
    case 5: return {false, false};
    case 6: return {false, true};
    case 7: return {true, true};
    case 8: return {true, false};
    default: return {false, false};
    }
}
